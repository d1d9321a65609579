// The batch calculator: one member as JSON in, the results of the same
// analysis the desktop program runs as JSON out.
#pragma once

#include <string>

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

}  // namespace cli
