// A quick reader for the plain JSON that members and projects are written
// in: the same tree ParseJson builds, several times faster than the
// library's own parser (the streaming mode reads many thousand lines a
// second).
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace project {

// Reads `text` into `out` when it is plain JSON: only ASCII, texts without
// escapes, no key twice in one object, nested at most kMaxJsonDepth levels,
// integers of at most 18 digits and other numbers that are finite and not
// below the smallest double.  `out` is then exactly the tree the library's
// parser builds: the same keys and values, the same number types (unsigned
// for a plain integer, signed for a negative one, double with a fraction or
// an exponent).  False for anything else, valid or not: the text is then left
// to ParseJson's full reading, which gives the messages; `out` is then null.
bool ReadPlainJson(std::string_view text, nlohmann::json& out);

}  // namespace project
