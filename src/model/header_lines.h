// The three header lines of every report (ProjectTitle, Remark1, Remark2):
// what the boxes of the print dialogs take, which is also all a project
// file may hold and all a saved project holds.  A line takes at most
// kHeaderLineLength characters (as the boxes count them: a character beyond
// U+FFFF counts twice) and no control characters (C0, DEL, C1, and the line
// and paragraph separators U+2028, U+2029), so that it fits on its line of
// the page.
#pragma once

#include <string>
#include <string_view>

namespace model {

inline constexpr int kHeaderLineLength = 60;

// Empty when `text` (UTF-8) is fit for a header line; otherwise why not, in
// German: "höchstens 60 Zeichen (hier 5000)", "enthält Steuerzeichen".
std::string HeaderLineProblem(std::string_view text);

// `text` as a box of the print dialogs keeps it: without control characters
// and cut to kHeaderLineLength characters (never inside a character).
std::string AsHeaderLine(std::string_view text);

}  // namespace model
