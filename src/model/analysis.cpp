#include "model/analysis.h"

#include <algorithm>

namespace model {

AnalysisInput AnalysisInputOf(const DesignModel& m) {
  const int lc = ActiveCaseIndex(m);
  AnalysisInput in;
  in.SpanCount = m.SpanCount;
  in.LeftEnd = m.LeftEnd;
  in.RightEnd = m.RightEnd;
  for (int i = 1; i <= kMaxSpans; ++i) {
    in.SpanLength[i] = m.SpanLength[i];
    in.StiffnessRatio[i] = m.StiffnessRatio[i];
  }
  in.CantileverLength[1] = m.CantileverLength[1];
  in.CantileverLength[2] = m.CantileverLength[2];
  in.UniformLoad = m.UniformLoad[lc];
  in.LoadCount = std::clamp(m.LoadCount[lc], 0, kMaxLoads);
  for (int i = 1; i <= in.LoadCount; ++i) in.Loads[i] = m.LoadTable[i][lc];
  return in;
}

SupportActions SupportActionsOf(const DesignModel& m) {
  const int lc = ActiveCaseIndex(m);
  SupportActions s;
  for (int i = 1; i <= kMaxSupports; ++i) {
    s.SupportMoment[i] = m.SupportMoment[i][lc];
    s.SupportRotation[i] = m.SupportRotation[i][lc];
    s.ShearLeft[i] = m.ShearLeft[i][lc];
    s.ShearRight[i] = m.ShearRight[i][lc];
    s.SupportReaction[i] = m.SupportReaction[i][lc];
  }
  for (int i = 1; i <= kMaxSpans; ++i) s.SpanDeflectionEJ[i] = m.SpanDeflectionEJ[i][lc];
  for (int side = 1; side <= 2; ++side) {
    s.CantileverMoment[side] = m.CantileverMoment[side][lc];
    s.CantileverDeflectionEJ[side] = m.CantileverDeflectionEJ[side][lc];
  }
  return s;
}

namespace {

// One field's extremes into the eight tables of a span or a cantilever side.
template <class Table>
void StoreExtremes(const FieldExtremes& e, int i, int lc, Table& max_moment, Table& max_moment_at, Table& min_moment,
                   Table& min_moment_at, Table& max_shear, Table& max_shear_at, Table& min_shear, Table& min_shear_at) {
  max_moment[i][lc] = e.MaxMoment.Value;
  max_moment_at[i][lc] = e.MaxMoment.At;
  min_moment[i][lc] = e.MinMoment.Value;
  min_moment_at[i][lc] = e.MinMoment.At;
  max_shear[i][lc] = e.MaxShear.Value;
  max_shear_at[i][lc] = e.MaxShear.At;
  min_shear[i][lc] = e.MinShear.Value;
  min_shear_at[i][lc] = e.MinShear.At;
}

}  // namespace

void StoreAnalysis(DesignModel& m, const AnalysisResult& result) {
  const int lc = ActiveCaseIndex(m);
  const int n = std::clamp(m.SpanCount, 0, kMaxSpans);
  const SupportActions& s = result.Supports;
  for (int i = 1; i <= n + 1; ++i) {
    m.SupportMoment[i][lc] = s.SupportMoment[i];
    m.SupportRotation[i][lc] = s.SupportRotation[i];
    m.ShearLeft[i][lc] = s.ShearLeft[i];
    m.ShearRight[i][lc] = s.ShearRight[i];
    m.SupportReaction[i][lc] = s.SupportReaction[i];
  }
  // Slot n + 1 of the span tables holds no span: 0.
  for (int i = 1; i <= n + 1; ++i) {
    const FieldExtremes e = i <= n ? result.SpanExtremes[i] : FieldExtremes{};
    StoreExtremes(e, i, lc, m.SpanMaxMoment, m.SpanMaxMomentAt, m.SpanMinMoment, m.SpanMinMomentAt, m.SpanMaxShear,
                  m.SpanMaxShearAt, m.SpanMinShear, m.SpanMinShearAt);
    if (i <= n) m.SpanDeflectionEJ[i][lc] = s.SpanDeflectionEJ[i];
  }
  for (int side = 1; side <= 2; ++side) {
    m.CantileverMoment[side][lc] = s.CantileverMoment[side];
    StoreExtremes(result.CantileverExtremes[side], side, lc, m.CantileverMaxMoment, m.CantileverMaxMomentAt,
                  m.CantileverMinMoment, m.CantileverMinMomentAt, m.CantileverMaxShear, m.CantileverMaxShearAt,
                  m.CantileverMinShear, m.CantileverMinShearAt);
    m.CantileverDeflectionEJ[side][lc] = s.CantileverDeflectionEJ[side];
  }
  const EnvelopeValues& e = result.Envelope;
  m.EnvelopeMaxMoment[lc] = e.MaxMoment;
  m.EnvelopeMinMoment[lc] = e.MinMoment;
  m.EnvelopeMaxShear[lc] = e.MaxShear;
  m.EnvelopeMinShear[lc] = e.MinShear;
  m.EnvelopeSpanDEJ[lc] = e.SpanDEJ;
  m.EnvelopeCantileverDEJ[lc] = e.CantileverDEJ;
}

void RunAnalysis(DesignModel& m) { StoreAnalysis(m, Analyse(AnalysisInputOf(m))); }

FieldForces FieldForcesOf(const DesignModel& m, int code) {
  return FieldForcesOf(AnalysisInputOf(m), SupportActionsOf(m), code);
}

double SpanShearAt(const DesignModel& m, int span, double x) { return FieldForcesOf(m, span).ShearAt(x); }

double SpanMomentAt(const DesignModel& m, int span, double x) { return FieldForcesOf(m, span).MomentAt(x); }

double CantileverShearAt(const DesignModel& m, int side, double x) {
  if (side != 1 && side != 2) return 0;
  return FieldForcesOf(m, side == 1 ? 0 : m.SpanCount + 1).ShearAt(x);
}

double CantileverMomentAt(const DesignModel& m, int side, double x) {
  if (side != 1 && side != 2) return 0;
  return FieldForcesOf(m, side == 1 ? 0 : m.SpanCount + 1).MomentAt(x);
}

}  // namespace model
