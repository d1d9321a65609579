// The batch calculator: one member as JSON in, the results of the same
// analysis the desktop program runs as JSON out.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "model/design_model.h"

namespace cli {

// Bad input: the message is one line for standard error.
struct InputError {
  std::string message;
};

// Reads a member from JSON into a fresh design model (load case 1).  Missing
// optional keys keep the start values.  Returns false and fills `error` on
// bad input; the model is then unspecified.
bool ReadMember(const nlohmann::json& input, model::DesignModel& m, InputError& error);

// The analysis results of load case 1 as JSON.
nlohmann::json AnalysisResults(const model::DesignModel& m);

// Where the batch calculator finds what the desktop program reads at start.
struct BatchOptions {
  // The base values "grundw.cfg" (beside the program unless given with
  // --base-values); read only when the input asks for a beam product.
  std::string base_values_path;
};

struct BatchOutcome {
  int exit_status = 0;  // 0 success, 2 bad input
  std::string output;   // JSON text for standard output (empty on error)
  std::string error;    // one line for standard error (empty on success)
};

// Parses, checks, analyses and formats one member; with a "Design" object
// in the input also the width table of the design results window.
BatchOutcome RunBatch(const std::string& input_text, const BatchOptions& options = {});

// The text of `dimtra-calc --help`.
std::string HelpText();

// `text` made safe for a one-line message: control characters (C0, DEL,
// C1) and the line and paragraph separators U+2028 and U+2029 are written
// as \n, \r, \t or \uXXXX, bytes that are not UTF-8 as \xNN; everything
// else is kept as it is.
std::string EscapeForMessage(std::string_view text);

// Text from the input as a message echoes it: in double quotes, escaped as
// above, with \" and \\ for a quote and a backslash inside.
std::string Quoted(std::string_view text);

}  // namespace cli
