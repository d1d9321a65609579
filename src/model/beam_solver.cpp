// Continuous-beam solver: the support moments from the equations of the
// supports, solved directly.
//
// Unknowns are the moments M_1 .. M_n+1 over the supports.  A pinned end
// has M = 0, an end with a cantilever the cantilever's moment at its root
// (by statics); a fixed end does not rotate.  At each inner support the
// span on its left and the span on its right rotate alike (the three-moment
// equation in the slope-deflection form, with the flexibility f = L / (J/Jc)
// of each span).  Every equation is scaled so that its diagonal coefficient
// is 2 and the two others add up to at most 1: the system is then strictly
// diagonally dominant whatever the span lengths, and Gaussian elimination
// with partial pivoting solves it to a few units in the last place of the
// largest support moment, for spans of 1 mm next to spans of 1000 m alike.
// The rotations, the shears and the reactions follow span by span.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "model/beam_analysis.h"

namespace model {

namespace {

// Sum of the point loads that stand on or beyond the root of the left
// cantilever (a >= L measured from the free end).  The shear of the
// cantilever at x counts a point load at x = a toward the free end, so at
// the root such a load is not in it; it acts on support 1 and belongs to its
// reaction.
double PointLoadsAtLeftRoot(const AnalysisInput& in) {
  const double L = in.CantileverLength[1];
  double sum = 0;
  for (int i = 1; i <= std::clamp(in.LoadCount, 0, kMaxLoads); ++i) {
    const Load& load = in.Loads[i];
    if (load.LoadSpan == 0 && load.LoadType == kPointLoad && load.LoadPosition >= L) sum += load.LoadValue1;
  }
  return sum;
}

// Clamped-end moments (hogging negative) and simple-beam end shears of one
// load on a span of length L (standard beam tables).
struct SpanLoadTerms {
  double F1 = 0, F2 = 0;  // fixed-end moments, left and right
  double V1 = 0, V2 = 0;  // simple-beam shears at the left and right end
};

SpanLoadTerms TermsOf(const Load& load, double L) {
  SpanLoadTerms t;
  const double a = load.LoadPosition;
  const double c = load.LoadWidth;
  switch (load.LoadType) {
    case kPointLoad: {
      const double P = load.LoadValue1;
      const double h = a / L;
      t.F1 = -P * h * (1 - h) * (1 - h) * L;  // -P a b^2 / L^2
      t.F2 = -P * h * h * (1 - h) * L;        // -P a^2 b / L^2
      t.V1 = P * (1 - h);
      t.V2 = -P * h;
      break;
    }
    case kUniformLoad: {
      const double q = load.LoadValue1;
      t.F1 = -q * L * L / 12;
      t.F2 = -q * L * L / 12;
      t.V1 = q * L / 2;
      t.V2 = -q * L / 2;
      break;
    }
    case kPartialLoad: {
      // Resultant q c at the centroid h L; the (c/L)^2 terms correct the
      // point-load moments for the spread of the load.
      const double q = load.LoadValue1;
      const double h = (a + c / 2) / L;
      const double u = 1 - h;
      const double spread = (c / L) * (c / L) / 12;
      t.F1 = -q * c * (h * L * u * u + spread * (L - 3 * u * L));
      t.F2 = -q * c * (u * L * h * h + spread * (L - 3 * h * L));
      t.V1 = q * c * u;
      t.V2 = -q * c * h;
      break;
    }
    case kTrapezoidalLoad: {
      // Linear load q1 at the left support to q2 at the right one: the sum of
      // two triangular loads, (3 q1 + 2 q2) L^2 / 60 and (2 q1 + 3 q2) L^2 / 60.
      const double q1 = load.LoadValue1;
      const double q2 = load.LoadValue2;
      t.F1 = -q1 * L * L / 20 - q2 * L * L / 30;
      t.F2 = -q1 * L * L / 30 - q2 * L * L / 20;
      t.V1 = (2 * q1 + q2) * L / 6;
      t.V2 = -(q1 + 2 * q2) * L / 6;
      break;
    }
    default: break;
  }
  return t;
}

// A square system of at most kMaxSupports linear equations, 0-based.
struct LinearSystem {
  int size = 0;
  std::array<std::array<double, kMaxSupports>, kMaxSupports> a{};
  std::array<double, kMaxSupports> b{};
};

// Gaussian elimination with partial pivoting; the solution replaces b.
void Solve(LinearSystem& s) {
  const int n = s.size;
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int row = col + 1; row < n; ++row) {
      if (std::fabs(s.a[row][col]) > std::fabs(s.a[pivot][col])) pivot = row;
    }
    std::swap(s.a[col], s.a[pivot]);
    std::swap(s.b[col], s.b[pivot]);
    for (int row = col + 1; row < n; ++row) {
      const double factor = s.a[row][col] / s.a[col][col];
      if (factor == 0) continue;
      for (int k = col; k < n; ++k) s.a[row][k] -= factor * s.a[col][k];
      s.b[row] -= factor * s.b[col];
    }
  }
  for (int row = n - 1; row >= 0; --row) {
    double sum = s.b[row];
    for (int k = row + 1; k < n; ++k) sum -= s.a[row][k] * s.b[k];
    s.b[row] = sum / s.a[row][row];
  }
}

}  // namespace

SupportActions& SupportActions::operator+=(const SupportActions& other) {
  const auto add = [](auto& to, const auto& from) {
    for (std::size_t i = 0; i < to.size(); ++i) to[i] += from[i];
  };
  add(SupportMoment, other.SupportMoment);
  add(SupportRotation, other.SupportRotation);
  add(ShearLeft, other.ShearLeft);
  add(ShearRight, other.ShearRight);
  add(SupportReaction, other.SupportReaction);
  add(CantileverMoment, other.CantileverMoment);
  add(SpanDeflectionEJ, other.SpanDeflectionEJ);
  add(CantileverDeflectionEJ, other.CantileverDeflectionEJ);
  return *this;
}

SupportActions& SupportActions::operator*=(double factor) {
  const auto scale = [factor](auto& values) {
    for (double& v : values) v *= factor;
  };
  scale(SupportMoment);
  scale(SupportRotation);
  scale(ShearLeft);
  scale(ShearRight);
  scale(SupportReaction);
  scale(CantileverMoment);
  scale(SpanDeflectionEJ);
  scale(CantileverDeflectionEJ);
  return *this;
}

SupportActions SolveSupports(const AnalysisInput& in) {
  SupportActions r;
  const int n = std::clamp(in.SpanCount, 0, kMaxSpans);
  const bool left_cantilever = HasCantilever(in, 1);
  const bool right_cantilever = HasCantilever(in, 2);

  // Cantilevers by statics: the shear and the moment at the root.  A
  // cantilever's root acts on its end span as a pinned end with that moment.
  if (left_cantilever) {
    const FieldForces cantilever = FieldForcesOf(in, r, 0);
    const double L = in.CantileverLength[1];
    r.ShearLeft[1] = cantilever.ShearAt(L) - PointLoadsAtLeftRoot(in);
    r.CantileverMoment[1] = cantilever.MomentAt(L);
  }
  if (right_cantilever) {
    const FieldForces cantilever = FieldForcesOf(in, r, n + 1);
    r.ShearRight[n + 1] = cantilever.ShearAt(0);
    r.CantileverMoment[2] = cantilever.MomentAt(0);
  }
  if (n == 0) return r;

  // The clamped-end moments and simple-beam shears of each span, summed
  // over its loads and the uniform load.  With them the end rotations of
  // the span as a simple beam, times its bending stiffness, are
  //   left  -(2 F1 + F2) L / 6,   right  (F1 + 2 F2) L / 6
  // (both 0 when the span is clamped at the moments F1, F2).
  const double q0 = in.UniformLoad;
  std::array<SpanLoadTerms, kMaxSpans + 1> terms{};
  for (int d = 1; d <= n; ++d) {
    const double L = in.SpanLength[d];
    terms[d] = SpanLoadTerms{-q0 * L * L / 12, -q0 * L * L / 12, q0 * L / 2, -q0 * L / 2};
  }
  for (int i = 1; i <= std::clamp(in.LoadCount, 0, kMaxLoads); ++i) {
    const Load& load = in.Loads[i];
    if (load.LoadSpan < 1 || load.LoadSpan > n) continue;
    const SpanLoadTerms t = TermsOf(load, in.SpanLength[load.LoadSpan]);
    SpanLoadTerms& sum = terms[load.LoadSpan];
    sum.F1 += t.F1;
    sum.F2 += t.F2;
    sum.V1 += t.V1;
    sum.V2 += t.V2;
  }
  const auto left_end_sum = [&](int d) { return 2 * terms[d].F1 + terms[d].F2; };
  const auto right_end_sum = [&](int d) { return terms[d].F1 + 2 * terms[d].F2; };
  const auto flexibility = [&](int d) { return in.SpanLength[d] / in.StiffnessRatio[d]; };

  // One equation per support, row i - 1 for support i.
  LinearSystem s;
  s.size = n + 1;
  const bool fixed_left = !left_cantilever && in.LeftEnd == kFixed;
  const bool fixed_right = !right_cantilever && in.RightEnd == kFixed;
  if (fixed_left) {
    // No rotation at support 1: 2 M_1 + M_2 = 2 F1 + F2 of span 1.
    s.a[0][0] = 2;
    s.a[0][1] = 1;
    s.b[0] = left_end_sum(1);
  } else {
    s.a[0][0] = 1;
    s.b[0] = r.CantileverMoment[1];
  }
  for (int i = 2; i <= n; ++i) {
    // The same rotation on both sides of support i:
    //   f_l (M_i-1 + 2 M_i - (F1 + 2 F2)_l) + f_r (2 M_i + M_i+1 - (2 F1 + F2)_r) = 0,
    // divided by f_l + f_r.  The weights are formed so that neither loses
    // its relative precision when one span is a million times the other.
    const double f_left = flexibility(i - 1);
    const double f_right = flexibility(i);
    const double w_left = 1 / (1 + f_right / f_left);
    const double w_right = 1 / (1 + f_left / f_right);
    s.a[i - 1][i - 2] = w_left;
    s.a[i - 1][i - 1] = 2;
    s.a[i - 1][i] = w_right;
    s.b[i - 1] = w_left * right_end_sum(i - 1) + w_right * left_end_sum(i);
  }
  if (fixed_right) {
    // No rotation at support n + 1: M_n + 2 M_n+1 = F1 + 2 F2 of span n.
    s.a[n][n - 1] = 1;
    s.a[n][n] = 2;
    s.b[n] = right_end_sum(n);
  } else {
    s.a[n][n] = 1;
    s.b[n] = r.CantileverMoment[2];
  }
  Solve(s);
  // A pinned end or a cantilever's root keeps its moment exactly.
  if (!fixed_left) s.b[0] = r.CantileverMoment[1];
  if (!fixed_right) s.b[n] = r.CantileverMoment[2];
  for (int i = 1; i <= n + 1; ++i) r.SupportMoment[i] = s.b[i - 1];

  // Rotations (times the reference stiffness, clockwise positive): at
  // support i from span i, at the last support from span n; a fixed end
  // holds 0 exactly.
  const auto& M = r.SupportMoment;
  for (int i = 1; i <= n; ++i) r.SupportRotation[i] = flexibility(i) * (2 * M[i] + M[i + 1] - left_end_sum(i)) / 6;
  r.SupportRotation[n + 1] = flexibility(n) * (right_end_sum(n) - M[n] - 2 * M[n + 1]) / 6;
  if (fixed_left) r.SupportRotation[1] = 0;
  if (fixed_right) r.SupportRotation[n + 1] = 0;

  // Shears at the ends of each span, and the reactions.
  for (int d = 1; d <= n; ++d) {
    const double H = (M[d + 1] - M[d]) / in.SpanLength[d];
    r.ShearRight[d] = terms[d].V1 + H;
    r.ShearLeft[d + 1] = terms[d].V2 + H;
  }
  for (int i = 1; i <= n + 1; ++i) r.SupportReaction[i] = r.ShearRight[i] - r.ShearLeft[i];

  // Deflection values.
  for (int i = 1; i <= n; ++i) r.SpanDeflectionEJ[i] = SpanDEJ(in, r, i);
  for (int side = 1; side <= 2; ++side) {
    if (HasCantilever(in, side)) r.CantileverDeflectionEJ[side] = CantileverDEJ(in, r, side);
  }
  return r;
}

}  // namespace model
