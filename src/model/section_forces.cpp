// Section forces and their extremes: the forces along each field from its
// loads and support moments (model/field_forces.h), the extremes of every
// span and cantilever, and the whole analysis.
#include <algorithm>

#include "model/beam_analysis.h"

namespace model {

FieldForces FieldForcesOf(const AnalysisInput& in, const SupportActions& supports, int code) {
  const int n = in.SpanCount;
  const double q0 = in.UniformLoad;
  FieldForces field = [&] {
    if (code == 0) return FieldForces(FieldKind::LeftCantilever, in.CantileverLength[1], q0);
    if (code == n + 1) return FieldForces(FieldKind::RightCantilever, in.CantileverLength[2], q0);
    const bool span = code >= 1 && code <= kMaxSpans;
    return FieldForces(FieldKind::Span, span ? in.SpanLength[code] : 0, q0, span ? supports.SupportMoment[code] : 0,
                       span ? supports.SupportMoment[code + 1] : 0);
  }();
  for (int i = 1; i <= std::clamp(in.LoadCount, 0, kMaxLoads); ++i) {
    if (in.Loads[i].LoadSpan == code) field.Add(in.Loads[i]);
  }
  return field;
}

double ShearAt(const AnalysisInput& in, const SupportActions& supports, int code, double x) {
  if (code < 0 || code > in.SpanCount + 1) return 0;
  return FieldForcesOf(in, supports, code).ShearAt(x);
}

double MomentAt(const AnalysisInput& in, const SupportActions& supports, int code, double x) {
  if (code < 0 || code > in.SpanCount + 1) return 0;
  return FieldForcesOf(in, supports, code).MomentAt(x);
}

AnalysisResult CompleteAnalysis(const AnalysisInput& in, const SupportActions& supports) {
  AnalysisResult r;
  r.Supports = supports;
  const int n = std::clamp(in.SpanCount, 0, kMaxSpans);
  const auto& s = supports;
  for (int j = 1; j <= n; ++j) {
    const FieldEnds ends{s.ShearRight[j], s.SupportMoment[j], s.ShearLeft[j + 1], s.SupportMoment[j + 1]};
    r.SpanExtremes[j] = FindFieldExtremes(FieldForcesOf(in, s, j), ends);
  }
  // The left cantilever runs from its free end to support 1, the right one
  // from the last support to its free end.
  if (HasCantilever(in, 1)) {
    const FieldEnds ends{0, 0, s.ShearLeft[1], s.SupportMoment[1]};
    r.CantileverExtremes[1] = FindFieldExtremes(FieldForcesOf(in, s, 0), ends);
  }
  if (HasCantilever(in, 2)) {
    const FieldEnds ends{s.ShearRight[n + 1], s.SupportMoment[n + 1], 0, 0};
    r.CantileverExtremes[2] = FindFieldExtremes(FieldForcesOf(in, s, n + 1), ends);
  }
  r.Envelope = EnvelopeOf(in, r);
  return r;
}

AnalysisResult Analyse(const AnalysisInput& in) { return CompleteAnalysis(in, SolveSupports(in)); }

}  // namespace model
