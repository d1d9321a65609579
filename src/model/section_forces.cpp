// Section forces and their extremes for the design model: the point
// functions and the extreme tables of the active load case, over the
// field-by-field computations of model/field_forces.h.
#include <algorithm>

#include "model/analysis.h"
#include "model/field_forces.h"

namespace model {

namespace {

int CantileverCode(const DesignModel& m, int side) { return side == 1 ? 0 : m.SpanCount + 1; }

void Store(const Extreme& e, double& value, double& at) {
  value = e.Value;
  at = e.At;
}

}  // namespace

double SpanShearAt(const DesignModel& m, int span, double x) { return FieldForces::Of(m, span).ShearAt(x); }

double SpanMomentAt(const DesignModel& m, int span, double x) { return FieldForces::Of(m, span).MomentAt(x); }

double CantileverShearAt(const DesignModel& m, int side, double x) {
  if (side != 1 && side != 2) return 0;
  return FieldForces::Of(m, CantileverCode(m, side)).ShearAt(x);
}

double CantileverMomentAt(const DesignModel& m, int side, double x) {
  if (side != 1 && side != 2) return 0;
  return FieldForces::Of(m, CantileverCode(m, side)).MomentAt(x);
}

void FindSpanExtremes(DesignModel& m) {
  const int lc = ActiveCaseIndex(m);
  const int n = std::clamp(m.SpanCount, 0, kMaxSpans);
  for (int i = 1; i <= n + 1; ++i) {
    for (auto* table : {&m.SpanMaxMoment, &m.SpanMaxMomentAt, &m.SpanMinMoment, &m.SpanMinMomentAt, &m.SpanMaxShear,
                        &m.SpanMaxShearAt, &m.SpanMinShear, &m.SpanMinShearAt}) {
      (*table)[i][lc] = 0;
    }
  }
  for (int j = 1; j <= n; ++j) {
    const FieldEnds ends{m.ShearRight[j][lc], m.SupportMoment[j][lc], m.ShearLeft[j + 1][lc],
                         m.SupportMoment[j + 1][lc]};
    const FieldExtremes e = FindFieldExtremes(FieldForces::Of(m, j), ends);
    Store(e.MaxMoment, m.SpanMaxMoment[j][lc], m.SpanMaxMomentAt[j][lc]);
    Store(e.MinMoment, m.SpanMinMoment[j][lc], m.SpanMinMomentAt[j][lc]);
    Store(e.MaxShear, m.SpanMaxShear[j][lc], m.SpanMaxShearAt[j][lc]);
    Store(e.MinShear, m.SpanMinShear[j][lc], m.SpanMinShearAt[j][lc]);
  }
}

void FindCantileverExtremes(DesignModel& m, int side) {
  if (side != 1 && side != 2) return;
  const int lc = ActiveCaseIndex(m);
  const int n = std::clamp(m.SpanCount, 0, kMaxSpans);
  // The left cantilever runs from its free end to support 1, the right one
  // from the last support to its free end.
  const FieldEnds ends = side == 1 ? FieldEnds{0, 0, m.ShearLeft[1][lc], m.SupportMoment[1][lc]}
                                   : FieldEnds{m.ShearRight[n + 1][lc], m.SupportMoment[n + 1][lc], 0, 0};
  const FieldExtremes e = FindFieldExtremes(FieldForces::Of(m, CantileverCode(m, side)), ends);
  Store(e.MaxMoment, m.CantileverMaxMoment[side][lc], m.CantileverMaxMomentAt[side][lc]);
  Store(e.MinMoment, m.CantileverMinMoment[side][lc], m.CantileverMinMomentAt[side][lc]);
  Store(e.MaxShear, m.CantileverMaxShear[side][lc], m.CantileverMaxShearAt[side][lc]);
  Store(e.MinShear, m.CantileverMinShear[side][lc], m.CantileverMinShearAt[side][lc]);
}

}  // namespace model
