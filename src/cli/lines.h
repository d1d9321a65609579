// dimtra-calc --lines: many members in one run, one per line (JSON Lines).
#pragma once

#include <iosfwd>
#include <string>

#include "cli/batch.h"

namespace cli {

// One member or project per line of `in`, one line of results per input
// line on `out`, in order; a bad line (an empty one too) gives
// {"Error": "..."} and the others are still computed.  A syntax error names
// its line of `in`.  The base values are read once.  Returns the exit
// status: 0, or 2 when a line was bad.  When `out` takes no more (a full
// device, a reader that has gone) the run stops: 2, and `failure` (when
// given) says so in one German line.
int RunLines(std::istream& in, std::ostream& out, const BatchOptions& options, std::string* failure = nullptr);

// The line for standard error when the results cannot be written; `error`
// is errno of the failed write (0 when unknown).
std::string OutputFailure(int error);

}  // namespace cli
