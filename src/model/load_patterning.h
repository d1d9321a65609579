// Load patterning: the variable part of the uniform load (live load and
// snow) placed field by field.
//
// The uniform load of the member is split into a permanent part, which lies
// on every field with all general loads, and a variable part q, which each
// field (every span and each cantilever) carries or not.  With F fields that
// gives 2^F arrangements; the results are the extremes over all of them.
//
// The analysis is linear, so the arrangements are not analysed one by one:
// one analysis of the permanent part and one of q on each field alone are
// superposed.  Within a span, the variable load of another field adds a
// moment that is linear in x and a constant shear; a cantilever's shear and
// moment come from its own loads alone.  So, per span and for the span
// loaded or not:
//   - the largest moment at x over all arrangements is the span's own moment
//     plus the sum of the positive parts of the other fields' linear moments.
//     That sum is convex and piecewise linear: it is the moment of upward
//     point loads standing where the linear moments change their sign, on
//     top of the end moments of the sum.  The extremes of a field with those
//     point loads added are therefore the exact largest moments over all
//     arrangements (and likewise the smallest with downward point loads);
//   - the largest shear comes with every field loaded whose constant shear
//     is positive, the smallest with every one whose shear is negative.
// Support moments, reactions and deflection values are linear: their
// extremes add the positive or the negative contributions of the fields.
#pragma once

#include <array>

#include "model/beam_analysis.h"

namespace model {

// The number of fields (spans and cantilevers) of a member.
int FieldCount(const AnalysisInput& in);

struct PatternedResult {
  int Arrangements = 0;     // 2^fields
  double VariableLoad = 0;  // q in kN/m, part of in.UniformLoad

  // Every field loaded: the linear results of the plain analysis.
  SupportActions AllLoaded;

  // The permanent part (UniformLoad - q on every field, all general loads),
  // and q on one field alone, by field code 0..SpanCount + 1 (zeros for a
  // side without a cantilever).
  SupportActions Permanent;
  std::array<SupportActions, kMaxSpans + 2> Unit{};

  // The extremes over all arrangements, as AnalysisResult has them for one.
  std::array<FieldExtremes, kMaxSpans + 1> SpanExtremes{};  // spans 1..SpanCount
  std::array<FieldExtremes, 3> CantileverExtremes{};        // [1] left, [2] right
  // The deflection value of the largest size, with its sign (downward positive).
  std::array<double, kMaxSpans + 1> SpanDeflectionEJ{};
  std::array<double, 3> CantileverDeflectionEJ{};
  // Per support 1..SpanCount + 1.
  std::array<double, kMaxSupports + 1> SupportMomentMin{};
  std::array<double, kMaxSupports + 1> SupportMomentMax{};
  std::array<double, kMaxSupports + 1> SupportReactionMin{};
  std::array<double, kMaxSupports + 1> SupportReactionMax{};
  EnvelopeValues Envelope;
};

// The analysis over every arrangement of the variable load q (kN/m) for
// 0 < q <= in.UniformLoad; the caller checks q (with q = UniformLoad the
// whole uniform load is variable).
PatternedResult AnalysePatterned(const AnalysisInput& in, double variable_load);

// The extremes over all arrangements in the form of one analysis result:
// the support moments, shears and reactions of every field loaded, the
// extremes, deflection values and envelope over all arrangements.
AnalysisResult ExtremesAsResult(const PatternedResult& r);

// The largest and smallest shear and moment over all arrangements at x on
// field `code` (positions as FieldForcesOf has them); zeros for a code that
// names no field.
struct EnvelopeForces {
  double MaxMoment = 0;
  double MinMoment = 0;
  double MaxShear = 0;
  double MinShear = 0;
};
EnvelopeForces EnvelopeForcesAt(const AnalysisInput& in, const PatternedResult& r, int code, double x);

}  // namespace model
