// dimtra-calc --lines: many members in one run, one per line (JSON Lines).
#pragma once

#include <iosfwd>

#include "cli/batch.h"

namespace cli {

// One member or project per line of `in`, one line of results per input
// line on `out`, in order; a bad line (an empty one too) gives
// {"Error": "..."} and the others are still computed.  The base values are
// read once.  Returns the exit status: 0, or 2 when a line was bad.
int RunLines(std::istream& in, std::ostream& out, const BatchOptions& options);

}  // namespace cli
