// The verdict on a checked section as a window shows it and a report prints it: whether
// the section passes ("Nachweis erfüllt") and, when it does not, what fails, one text per
// failure ("Biegung: σ 21.0 > 17.5 N/mm²").  calc/verdict.h judges; this keeps the result.
#pragma once

#include <string>
#include <vector>

namespace model {

struct ShownVerdict {
  bool Passes = true;
  std::vector<std::string> Failures;

  friend bool operator==(const ShownVerdict&, const ShownVerdict&) = default;
};

}  // namespace model
