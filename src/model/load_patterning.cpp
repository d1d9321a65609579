#include "model/load_patterning.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

// The field codes of a member, left to right.
struct Fields {
  std::array<int, kMaxSpans + 2> code{};
  int count = 0;
};

Fields FieldsOf(const AnalysisInput& in) {
  Fields f;
  const int n = std::clamp(in.SpanCount, 0, kMaxSpans);
  if (HasCantilever(in, 1)) f.code[f.count++] = 0;
  for (int j = 1; j <= n; ++j) f.code[f.count++] = j;
  if (HasCantilever(in, 2)) f.code[f.count++] = n + 1;
  return f;
}

// A field with the general loads standing on it and the uniform load q0.
FieldForces LocalField(const AnalysisInput& in, int code, double q0, double moment_a = 0, double moment_b = 0) {
  const int n = in.SpanCount;
  FieldForces field = code == 0       ? FieldForces(FieldKind::LeftCantilever, in.CantileverLength[1], q0)
                      : code == n + 1 ? FieldForces(FieldKind::RightCantilever, in.CantileverLength[2], q0)
                                      : FieldForces(FieldKind::Span, in.SpanLength[code], q0, moment_a, moment_b);
  for (int i = 1; i <= std::clamp(in.LoadCount, 0, kMaxLoads); ++i) {
    if (in.Loads[i].LoadSpan == code) field.Add(in.Loads[i]);
  }
  return field;
}

FieldEnds EndsOf(const FieldForces& span, double moment_a, double moment_b) {
  return FieldEnds{span.ShearAt(0, ShearSide::LeftOfLoad), moment_a,
                   span.ShearAt(span.Length(), ShearSide::RightOfLoad), moment_b};
}

// Keeps the larger maximum and the smaller minimum of two.
void TakeMax(Extreme& kept, const Extreme& other) {
  if (other.Value > kept.Value) kept = other;
}
void TakeMin(Extreme& kept, const Extreme& other) {
  if (other.Value < kept.Value) kept = other;
}

// Of the two sums of the negative and the positive contributions, the one of
// the larger size.
double LargerInSize(double low, double high) { return std::fabs(high) >= std::fabs(low) ? high : low; }

// The variable load of field k alone, over span j: the moments it adds at
// the two supports of the span.
struct Linear {
  double a = 0;  // at x = 0
  double b = 0;  // at x = L
};

// The extremes of span j over all arrangements, for the span itself loaded
// (own = 1) or not (own = 0).
FieldExtremes SpanExtremesFor(const AnalysisInput& in, const PatternedResult& r, const Fields& fields, int j, int own) {
  const double L = in.SpanLength[j];
  const double q0 = in.UniformLoad - r.VariableLoad + own * r.VariableLoad;
  const SupportActions& u = r.Unit[j];
  const double a0 = r.Permanent.SupportMoment[j] + own * u.SupportMoment[j];
  const double b0 = r.Permanent.SupportMoment[j + 1] + own * u.SupportMoment[j + 1];
  std::array<Linear, kMaxSpans + 2> others{};
  int count = 0;
  for (int f = 0; f < fields.count; ++f) {
    const int k = fields.code[f];
    if (k == j) continue;
    others[count++] = {r.Unit[k].SupportMoment[j], r.Unit[k].SupportMoment[j + 1]};
  }

  // Largest moments: the positive parts of the other fields' moments; the
  // smallest: their negative parts.  Where a linear moment changes its sign
  // inside the span, its part has a kink: a point load of the size of its
  // change of slope, upward for the convex sum of positive parts.
  FieldExtremes found;
  for (const int sign : {1, -1}) {
    double a = a0;
    double b = b0;
    for (int i = 0; i < count; ++i) {
      a += sign > 0 ? std::max(0.0, others[i].a) : std::min(0.0, others[i].a);
      b += sign > 0 ? std::max(0.0, others[i].b) : std::min(0.0, others[i].b);
    }
    FieldForces envelope = LocalField(in, j, q0, a, b);
    for (int i = 0; i < count; ++i) {
      const Linear& c = others[i];
      if ((c.a > 0 && c.b < 0) || (c.a < 0 && c.b > 0)) {
        const double x = L * (c.a / (c.a - c.b));
        envelope.Add(Load{j, kPointLoad, -sign * std::fabs(c.b - c.a) / L, 0, x, 0});
      }
    }
    const FieldExtremes e = FindFieldExtremes(envelope, EndsOf(envelope, a, b), ExtremesWanted::Moments);
    if (sign > 0) {
      found.MaxMoment = e.MaxMoment;
    } else {
      found.MinMoment = e.MinMoment;
    }
  }

  // Shears: every other field whose constant shear (b - a) / L has the sign
  // sought is loaded.
  double up = 0, down = 0;
  for (int i = 0; i < count; ++i) {
    const double v = (others[i].b - others[i].a) / L;
    (v > 0 ? up : down) += v;
  }
  const FieldForces span = LocalField(in, j, q0, a0, b0);
  FindShiftedShearExtremes(span, EndsOf(span, a0, b0), up, down, found.MaxShear, found.MinShear);
  return found;
}

// The extremes of cantilever side 1 or 2, loaded (own = 1) or not: it
// carries its own loads only.
FieldExtremes CantileverExtremesFor(const AnalysisInput& in, const PatternedResult& r, int side, int own) {
  const int n = std::clamp(in.SpanCount, 0, kMaxSpans);
  const int code = side == 1 ? 0 : n + 1;
  const SupportActions s = r.Permanent + own * r.Unit[code];
  const double q0 = in.UniformLoad - r.VariableLoad + own * r.VariableLoad;
  const FieldForces field = LocalField(in, code, q0);
  const FieldEnds ends = side == 1 ? FieldEnds{0, 0, s.ShearLeft[1], s.SupportMoment[1]}
                                   : FieldEnds{s.ShearRight[n + 1], s.SupportMoment[n + 1], 0, 0};
  return FindFieldExtremes(field, ends);
}

}  // namespace

int FieldCount(const AnalysisInput& in) { return FieldsOf(in).count; }

PatternedResult AnalysePatterned(const AnalysisInput& in, double variable_load) {
  PatternedResult r;
  const int n = std::clamp(in.SpanCount, 0, kMaxSpans);
  const Fields fields = FieldsOf(in);
  r.Arrangements = 1 << fields.count;
  r.VariableLoad = variable_load;
  r.AllLoaded = SolveSupports(in);

  AnalysisInput permanent = in;
  permanent.UniformLoad = in.UniformLoad - variable_load;
  r.Permanent = SolveSupports(permanent);
  AnalysisInput unit = in;
  unit.UniformLoad = 0;
  unit.LoadCount = 1;
  for (int f = 0; f < fields.count; ++f) {
    const int k = fields.code[f];
    unit.Loads[1] = Load{k, kUniformLoad, variable_load, 0, 0, 0};
    r.Unit[k] = SolveSupports(unit);
  }

  // The linear results: the permanent part plus the negative or the
  // positive contributions of the fields.
  const auto low_high = [&](auto value_of) {
    double low = value_of(r.Permanent);
    double high = low;
    for (int f = 0; f < fields.count; ++f) {
      const double v = value_of(r.Unit[fields.code[f]]);
      (v < 0 ? low : high) += v;
    }
    return std::array<double, 2>{low, high};
  };
  for (int i = 1; i <= n + 1; ++i) {
    const auto m = low_high([i](const SupportActions& s) { return s.SupportMoment[i]; });
    r.SupportMomentMin[i] = m[0];
    r.SupportMomentMax[i] = m[1];
    const auto reaction = low_high([i](const SupportActions& s) { return s.SupportReaction[i]; });
    r.SupportReactionMin[i] = reaction[0];
    r.SupportReactionMax[i] = reaction[1];
  }
  for (int j = 1; j <= n; ++j) {
    const auto d = low_high([j](const SupportActions& s) { return s.SpanDeflectionEJ[j]; });
    r.SpanDeflectionEJ[j] = LargerInSize(d[0], d[1]);
  }
  for (int side = 1; side <= 2; ++side) {
    if (!HasCantilever(in, side)) continue;
    const auto d = low_high([side](const SupportActions& s) { return s.CantileverDeflectionEJ[side]; });
    r.CantileverDeflectionEJ[side] = LargerInSize(d[0], d[1]);
  }

  // The extremes of the fields, each with its own field loaded or not.
  for (int j = 1; j <= n; ++j) {
    FieldExtremes e = SpanExtremesFor(in, r, fields, j, 0);
    const FieldExtremes loaded = SpanExtremesFor(in, r, fields, j, 1);
    TakeMax(e.MaxMoment, loaded.MaxMoment);
    TakeMin(e.MinMoment, loaded.MinMoment);
    TakeMax(e.MaxShear, loaded.MaxShear);
    TakeMin(e.MinShear, loaded.MinShear);
    r.SpanExtremes[j] = e;
  }
  for (int side = 1; side <= 2; ++side) {
    if (!HasCantilever(in, side)) continue;
    FieldExtremes e = CantileverExtremesFor(in, r, side, 0);
    const FieldExtremes loaded = CantileverExtremesFor(in, r, side, 1);
    TakeMax(e.MaxMoment, loaded.MaxMoment);
    TakeMin(e.MinMoment, loaded.MinMoment);
    TakeMax(e.MaxShear, loaded.MaxShear);
    TakeMin(e.MinShear, loaded.MinShear);
    r.CantileverExtremes[side] = e;
  }

  // The envelope over the fields and the supports.
  EnvelopeValues& e = r.Envelope;
  const auto take = [](EnvelopeValues& to, const FieldExtremes& x) {
    to.MaxMoment = std::max(to.MaxMoment, x.MaxMoment.Value);
    to.MinMoment = std::min(to.MinMoment, x.MinMoment.Value);
    to.MaxShear = std::max(to.MaxShear, x.MaxShear.Value);
    to.MinShear = std::min(to.MinShear, x.MinShear.Value);
  };
  for (int j = 1; j <= n; ++j) {
    take(e, r.SpanExtremes[j]);
    e.SpanDEJ = std::max(e.SpanDEJ, std::fabs(r.SpanDeflectionEJ[j]));
  }
  for (int side = 1; side <= 2; ++side) {
    take(e, r.CantileverExtremes[side]);
    e.CantileverDEJ = std::max(e.CantileverDEJ, std::fabs(r.CantileverDeflectionEJ[side]));
  }
  for (int i = 1; i <= n + 1; ++i) {
    e.MaxMoment = std::max(e.MaxMoment, r.SupportMomentMax[i]);
    e.MinMoment = std::min(e.MinMoment, r.SupportMomentMin[i]);
  }
  return r;
}

AnalysisResult ExtremesAsResult(const PatternedResult& r) {
  AnalysisResult result;
  result.Supports = r.AllLoaded;
  result.Supports.SpanDeflectionEJ = r.SpanDeflectionEJ;
  result.Supports.CantileverDeflectionEJ = r.CantileverDeflectionEJ;
  result.SpanExtremes = r.SpanExtremes;
  result.CantileverExtremes = r.CantileverExtremes;
  result.Envelope = r.Envelope;
  return result;
}

EnvelopeForces EnvelopeForcesAt(const AnalysisInput& in, const PatternedResult& r, int code, double x) {
  EnvelopeForces out;
  const int n = std::clamp(in.SpanCount, 0, kMaxSpans);
  if (code < 0 || code > n + 1) return out;
  if ((code == 0 && !HasCantilever(in, 1)) || (code == n + 1 && !HasCantilever(in, 2))) return out;
  const Fields fields = FieldsOf(in);
  const bool span = code >= 1 && code <= n;
  double other_moment_max = 0, other_moment_min = 0, other_shear_max = 0, other_shear_min = 0;
  if (span) {
    const double L = in.SpanLength[code];
    const double t = x / L;
    for (int f = 0; f < fields.count; ++f) {
      const int k = fields.code[f];
      if (k == code) continue;
      const double a = r.Unit[k].SupportMoment[code];
      const double b = r.Unit[k].SupportMoment[code + 1];
      const double m = a * (1 - t) + b * t;
      const double v = (b - a) / L;
      (m > 0 ? other_moment_max : other_moment_min) += m;
      (v > 0 ? other_shear_max : other_shear_min) += v;
    }
  }
  for (int own = 0; own <= 1; ++own) {
    const double q0 = in.UniformLoad - r.VariableLoad + own * r.VariableLoad;
    const SupportActions& u = r.Unit[code];
    const double a = span ? r.Permanent.SupportMoment[code] + own * u.SupportMoment[code] : 0;
    const double b = span ? r.Permanent.SupportMoment[code + 1] + own * u.SupportMoment[code + 1] : 0;
    const FieldForces field = LocalField(in, code, q0, a, b);
    const double m = field.MomentAt(x);
    const double v = field.ShearAt(x);
    const double max_moment = m + other_moment_max;
    const double min_moment = m + other_moment_min;
    const double max_shear = v + other_shear_max;
    const double min_shear = v + other_shear_min;
    if (own == 0 || max_moment > out.MaxMoment) out.MaxMoment = max_moment;
    if (own == 0 || min_moment < out.MinMoment) out.MinMoment = min_moment;
    if (own == 0 || max_shear > out.MaxShear) out.MaxShear = max_shear;
    if (own == 0 || min_shear < out.MinShear) out.MinShear = min_shear;
  }
  return out;
}

}  // namespace model
