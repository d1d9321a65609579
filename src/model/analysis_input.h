// The checks the input of an analysis must pass, shared by the main window's
// "Weiter" (which shows every failed one in a message box titled "Fehler")
// and the batch calculator (which stops at the first).
#pragma once

#include <string_view>
#include <vector>

#include "model/design_model.h"

namespace model {

enum class InputFaultKind {
  NoUniformLoad,           // neither load case has a uniform load above 0
  LeftEndUndefined,        // LeftEnd not 0, 1 or 2
  RightEndUndefined,       // RightEnd not 0, 1 or 2
  SpanCountUndefined,      // SpanCount not 1..8
  ZeroSpanLength,          // a span of length 0 (an empty box reads 0)
  NegativeSpanLength,      // a span of negative length
  LoadCaseCountUndefined,  // LoadCaseCount not 1 or 2
};

struct InputFault {
  InputFaultKind Kind;
  int Span = 0;              // the span of a span-length fault, else 0
  std::string_view Message;  // as the program shows it
};

std::string_view InputFaultMessage(InputFaultKind kind);

// Every failed check, in this order: the uniform load (the self weight at
// least: general loads alone are not enough), the left and the right end
// code, the number of spans, the length of each span 1..SpanCount (one
// fault per span), the number of load cases.  Empty when the input may be
// analysed.
std::vector<InputFault> CheckAnalysisInput(const DesignModel& m);

}  // namespace model
