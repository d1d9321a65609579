#include "model/analysis_input.h"

#include <algorithm>

namespace model {

std::string_view InputFaultMessage(InputFaultKind kind) {
  switch (kind) {
    case InputFaultKind::NoUniformLoad: return "Gleichlast ist 0! (Eigenlast?)";
    case InputFaultKind::LeftEndUndefined: return "Linke Randbedingungen nicht definiert!";
    case InputFaultKind::RightEndUndefined: return "Rechte Randbedingungen nicht definiert!";
    case InputFaultKind::SpanCountUndefined: return "Anzahl Felder nicht definiert!";
    case InputFaultKind::ZeroSpanLength: return "Feldlänge ist 0!";
    // A negative length would be analysed as it stands and give meaningless results.
    case InputFaultKind::NegativeSpanLength: return "Feldlänge ist negativ!";
    case InputFaultKind::SpanLengthOutOfRange: return "Feldlänge ausserhalb 0.001 bis 1000 m!";
    // The loads on a cantilever of negative length would fall outside the
    // member and be lost from the reactions.
    case InputFaultKind::NegativeCantileverLength: return "Kragarmlänge ist negativ!";
    case InputFaultKind::CantileverLengthOutOfRange: return "Kragarmlänge ausserhalb 0.001 bis 1000 m!";
    case InputFaultKind::LoadCaseCountUndefined: return "Anzahl Lastfälle nicht definiert!";
  }
  return {};
}

std::vector<InputFault> CheckAnalysisInput(const DesignModel& m) {
  std::vector<InputFault> faults;
  const auto fail = [&faults](InputFaultKind kind, int span = 0, int side = 0) {
    faults.push_back({kind, span, side, InputFaultMessage(kind)});
  };
  const auto inRange = [](double length) { return length >= kShortestLength && length <= kLongestLength; };
  if (!(m.UniformLoad[1] > 0) && !(m.UniformLoad[2] > 0)) fail(InputFaultKind::NoUniformLoad);
  if (m.LeftEnd < kPinned || m.LeftEnd > kCantilever) fail(InputFaultKind::LeftEndUndefined);
  if (m.RightEnd < kPinned || m.RightEnd > kCantilever) fail(InputFaultKind::RightEndUndefined);
  if (m.SpanCount > kMaxSpans || m.SpanCount <= 0) fail(InputFaultKind::SpanCountUndefined);
  const int count = std::clamp(m.SpanCount, 0, kMaxSpans);
  for (int i = 1; i <= count; ++i) {
    if (m.SpanLength[i] == 0) {
      fail(InputFaultKind::ZeroSpanLength, i);
    } else if (m.SpanLength[i] < 0) {
      fail(InputFaultKind::NegativeSpanLength, i);
    } else if (!inRange(m.SpanLength[i])) {
      fail(InputFaultKind::SpanLengthOutOfRange, i);
    }
  }
  for (int side = 1; side <= 2; ++side) {
    const double length = m.CantileverLength[side];
    if (length < 0) {
      fail(InputFaultKind::NegativeCantileverLength, 0, side);
    } else if (length != 0 && !inRange(length)) {
      fail(InputFaultKind::CantileverLengthOutOfRange, 0, side);
    }
  }
  if (m.LoadCaseCount > kLoadCases || m.LoadCaseCount <= 0) fail(InputFaultKind::LoadCaseCountUndefined);
  return faults;
}

}  // namespace model
