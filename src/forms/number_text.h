// The number texts of the boxes, labels and reports, plain C++ (calc/number_text.h holds
// them and their rules), under the toolkit's name forms::plain; the QString flavours live in
// forms/numbers.h.
#pragma once

#include "calc/number_text.h"

namespace forms::plain {

using calc::formatNumber;
using calc::generalFormat;
using calc::leadingNumber;

}  // namespace forms::plain
