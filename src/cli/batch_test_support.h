// What the tests of dimtra-calc share: the shipped base values, a member
// computed, and a table row of refused input.
#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/batch.h"

namespace testkit {

// Options that read the shipped grundw.cfg.
inline cli::BatchOptions ShippedBaseValues() {
  cli::BatchOptions options;
  options.base_values_path = std::string(DIMTRA_DATA_DIR) + "/grundw.cfg";
  return options;
}

// The output of a member that must be computed (a failed test and an empty
// object when it is refused).
inline nlohmann::json Calculated(const std::string& input, const cli::BatchOptions& options = {}) {
  const cli::BatchOutcome outcome = cli::RunBatch(input, options);
  EXPECT_EQ(outcome.exit_status, 0) << outcome.error;
  return outcome.exit_status == 0 ? nlohmann::json::parse(outcome.output) : nlohmann::json::object();
}

// Input refused with exit status 2 and an error line holding `message`.
struct BadInput {
  const char* name;
  std::string input;
  std::string message;  // part of the error line
};

inline void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

}  // namespace testkit
