// Section forces and their extremes.  Inside a span the moment and the shear
// are those of the simply supported span under its loads plus the linear
// effect of the two support moments.  The extremes are searched at the points
// where loads start, stop or act, and between them at the zeros of the shear,
// where a moment extreme lies.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

#include "model/analysis.h"
#include "model/field_loads.h"

namespace model {

namespace {

// Every point or partial load adds two positions; one more closes the list.
constexpr int kMaxCriticalPoints = 2 * kMaxLoads + 1;

// ---- tolerances of the search ------------------------------------------------
// Lengths are in m, shears in kN.  The tables and reports show positions and
// forces to two decimals, so every tolerance lies well below what is shown.

// A point load makes the shear jump at a.  The shear there is the value just
// left of the load, so the search also looks at a + L / 10000, just right of
// it: close enough that no other load lies in between for any sensible
// input, far enough that the value is not lost in rounding (L / 10000 is
// 0.5 mm on a 5 m span).
constexpr double kPointLoadOffsetDivisor = 10000;

// The bisection for the zero of the shear stops when its bracket is shorter
// than L / 9999.  Fourteen halvings always get there (2^14 = 16384 > 9999),
// so a zero is found to about 0.01 % of the field length (0.5 mm on a 5 m
// span), finer than the positions shown, and the search stays cheap.  9999
// rather than 10000 makes the stop width a little larger than the step a
// point load adds: a bracket across the jump of the shear at a point load,
// from a to a + L / 10000, is then narrow enough whatever the rounding of
// a + L / 10000, and that search ends after one halving.
constexpr double kBisectionStopDivisor = 9999;

// A shear below 0.001 kN (1 N) at a critical point counts as its zero: the
// moment extreme is taken at that point without a search.  Reports show
// shears to 0.01 kN, so such a shear reads 0.00 anyway.
constexpr double kShearZeroAtPoint = 0.001;

// Inside the bisection a shear below 0.0001 kN ends the search at once.  It
// is ten times finer than the test at the critical points, so a zero found by
// bisection is never cruder than one taken at a point.
constexpr double kShearZeroInBisection = 0.0001;

// L / 9999 loses precision below L = 2e-304 m and underflows to 0 below
// about 2.5e-320 m, where no bracket could ever be narrower.  The stop width
// therefore never falls below the smallest normal double.  Lengths the
// program accepts (1 mm and more) are far above this floor.
constexpr double kSmallestStopWidth = std::numeric_limits<double>::min();

// For every finite length the bracket test holds after at most fourteen
// halvings (see kBisectionStopDivisor).  A length that is not a finite
// number keeps both tests from ever holding; the bound ends the search then.
constexpr int kMaxBisections = 100;

// Positions strictly between 0 and L in ascending order without repeats,
// followed by L itself.
class CriticalPoints {
 public:
  void Add(double x) { points_[count_++] = x; }

  void SortWithin(double L) {
    // Drop what lies outside (0, L) first: that also drops a position that
    // is not a number, which the sort could not order.
    const auto inside_end =
        std::remove_if(points_.begin(), points_.begin() + count_, [L](double x) { return !(x > 0 && x < L); });
    std::sort(points_.begin(), inside_end);
    const auto distinct_end = std::unique(points_.begin(), inside_end);
    int kept = static_cast<int>(distinct_end - points_.begin());
    points_[kept++] = L;
    count_ = kept;
  }

  const double* begin() const { return points_.data(); }
  const double* end() const { return points_.data() + count_; }

 private:
  std::array<double, kMaxCriticalPoints + 1> points_{};
  int count_ = 0;
};

void CollectCriticalPoints(const FieldLoads& loads, double L, CriticalPoints& points) {
  for (const Load* field_load : loads) {
    const Load& load = *field_load;
    if (load.LoadType == kPointLoad) {
      // The load position and a point just past it, where the shear jumps.
      points.Add(load.LoadPosition);
      points.Add(load.LoadPosition + L / kPointLoadOffsetDivisor);
    } else if (load.LoadType == kPartialLoad) {
      points.Add(load.LoadPosition);
      points.Add(load.LoadPosition + load.LoadWidth);
    }
  }
  points.SortWithin(L);
}

int Sign(double v) { return (v > 0) - (v < 0); }

// A pair of extreme tables: only positive values go to the maximum, only
// negative ones to the minimum; equal values never replace, so the first
// position reached wins.
struct Extremes {
  double& max;
  double& max_at;
  double& min;
  double& min_at;

  void Update(double v, double x) {
    if (v > 0 && v > max) {
      max = v;
      max_at = x;
    } else if (v < 0 && v < min) {
      min = v;
      min_at = x;
    }
  }
};

// Bisection for the zero of the shear between left and right, where the
// shear has the sign of v_left at left; returns the last midpoint.  The
// midpoint cannot overflow for brackets near the largest double, and the
// search ends for every input.
template <class ShearAt>
double FindShearZero(ShearAt shear_at, double left, double right, double v_left, double L) {
  const double stop_width = std::max(L / kBisectionStopDivisor, kSmallestStopWidth);
  double mid = 0;
  double v_mid = 0;
  for (int halvings = 0; halvings < kMaxBisections; ++halvings) {
    mid = std::midpoint(left, right);
    v_mid = shear_at(mid);
    if (Sign(v_mid) == Sign(v_left)) {
      left = mid;
    } else {
      right = mid;
    }
    if (right - left < stop_width || std::fabs(v_mid) < kShearZeroInBisection) break;
  }
  return mid;
}

}  // namespace

double SpanShearAt(const DesignModel& m, int span, double x) { return SpanShearAt(m, FieldLoads(m, span), span, x); }

double SpanShearAt(const DesignModel& m, const FieldLoads& loads, int span, double x) {
  const int lc = m.ActiveLoadCase;
  const double L = m.SpanLength[span];
  double V = 0;
  for (const Load* field_load : loads) {
    const Load& load = *field_load;
    const double a = load.LoadPosition;
    const double c = load.LoadWidth;
    const double q = load.LoadValue1;
    switch (load.LoadType) {
      case kPointLoad:
        // At x = a the load still lies right of the section.
        V += x <= a ? q * (L - a) / L : -q * a / L;
        break;
      case kUniformLoad: V += q * L / 2 - q * x; break;
      case kPartialLoad:
        if (x <= a) {
          V += q * c * (L - a - c / 2) / L;
        } else if (x < a + c) {
          V += q * c * (L - a - c / 2) / L - q * (x - a);
        } else {
          V += -q * c * (a + c / 2) / L;
        }
        break;
      case kTrapezoidalLoad: {
        const double q1 = load.LoadValue1;
        const double q2 = load.LoadValue2;
        V += q2 * (L / 6 - x * x / (2 * L)) + q1 * (L / 3 - x + x * x / (2 * L));
        break;
      }
      default: break;
    }
  }
  const double q0 = m.UniformLoad[lc];
  V += q0 * L / 2 - q0 * x;
  V += (m.SupportMoment[span + 1][lc] - m.SupportMoment[span][lc]) / L;
  return V;
}

double SpanMomentAt(const DesignModel& m, int span, double x) { return SpanMomentAt(m, FieldLoads(m, span), span, x); }

double SpanMomentAt(const DesignModel& m, const FieldLoads& loads, int span, double x) {
  const int lc = m.ActiveLoadCase;
  const double L = m.SpanLength[span];
  double M = 0;
  for (const Load* field_load : loads) {
    const Load& load = *field_load;
    const double a = load.LoadPosition;
    const double c = load.LoadWidth;
    const double q = load.LoadValue1;
    switch (load.LoadType) {
      case kPointLoad: M += x <= a ? x * q * (L - a) / L : (L - x) * q * a / L; break;
      case kUniformLoad: M += x * q * (L - x) / 2; break;
      case kPartialLoad:
        if (x <= a) {
          M += x * q * c * (L - a - c / 2) / L;
        } else if (x < a + c) {
          M += x * q * c * (L - a - c / 2) / L - q * (x - a) * (x - a) / 2;
        } else {
          M += (L - x) * q * c * (a + c / 2) / L;
        }
        break;
      case kTrapezoidalLoad: {
        const double q1 = load.LoadValue1;
        const double q2 = load.LoadValue2;
        M += q2 / 6 * (L * x - x * x * x / L) + q1 / 3 * (L * x - x * x - (L - x) * x * x / (2 * L));
        break;
      }
      default: break;
    }
  }
  const double q0 = m.UniformLoad[lc];
  M += x * q0 * (L - x) / 2;
  M += m.SupportMoment[span][lc] * (L - x) / L + m.SupportMoment[span + 1][lc] * x / L;
  return M;
}

void FindSpanExtremes(DesignModel& m) {
  const int lc = m.ActiveLoadCase;
  const int n = m.SpanCount;
  for (int i = 1; i <= n + 1; ++i) {
    for (auto* table : {&m.SpanMaxMoment, &m.SpanMaxMomentAt, &m.SpanMinMoment, &m.SpanMinMomentAt, &m.SpanMaxShear,
                        &m.SpanMaxShearAt, &m.SpanMinShear, &m.SpanMinShearAt}) {
      (*table)[i][lc] = 0;
    }
  }

  for (int j = 1; j <= n; ++j) {
    const double L = m.SpanLength[j];
    Extremes moments{m.SpanMaxMoment[j][lc], m.SpanMaxMomentAt[j][lc], m.SpanMinMoment[j][lc],
                     m.SpanMinMomentAt[j][lc]};
    Extremes shears{m.SpanMaxShear[j][lc], m.SpanMaxShearAt[j][lc], m.SpanMinShear[j][lc], m.SpanMinShearAt[j][lc]};
    const FieldLoads loads(m, j);
    const auto shear_at = [&](double x) { return SpanShearAt(m, loads, j, x); };

    CriticalPoints points;
    CollectCriticalPoints(loads, L, points);

    double x_prev = 0;
    double v_prev = m.ShearRight[j][lc];
    shears.Update(m.ShearRight[j][lc], 0);
    moments.Update(m.SupportMoment[j][lc], 0);

    for (const double x : points) {
      const bool at_end = x == L;
      const double V = at_end ? m.ShearLeft[j + 1][lc] : SpanShearAt(m, loads, j, x);
      const double M = at_end ? m.SupportMoment[j + 1][lc] : SpanMomentAt(m, loads, j, x);
      shears.Update(V, x);
      moments.Update(M, x);
      if (Sign(v_prev) == Sign(V)) {
        x_prev = x;
        v_prev = V;
        continue;
      }
      // The shear changes sign between x_prev and x: a moment extreme.
      const double x0 = std::fabs(V) < kShearZeroAtPoint ? x : FindShearZero(shear_at, x_prev, x, v_prev, L);
      moments.Update(SpanMomentAt(m, loads, j, x0), x0);
      x_prev = x;
      v_prev = SpanShearAt(m, loads, j, x);
    }
  }
}

void FindCantileverExtremes(DesignModel& m, int side) {
  const int lc = m.ActiveLoadCase;
  const int n = m.SpanCount;
  const double L = m.CantileverLength[side];
  Extremes moments{m.CantileverMaxMoment[side][lc], m.CantileverMaxMomentAt[side][lc], m.CantileverMinMoment[side][lc],
                   m.CantileverMinMomentAt[side][lc]};
  Extremes shears{m.CantileverMaxShear[side][lc], m.CantileverMaxShearAt[side][lc], m.CantileverMinShear[side][lc],
                  m.CantileverMinShearAt[side][lc]};
  moments.max = moments.max_at = moments.min = moments.min_at = 0;
  shears.max = shears.max_at = shears.min = shears.min_at = 0;
  const FieldLoads loads(m, side == 1 ? 0 : n + 1);
  const auto shear_at = [&](double x) { return CantileverShearAt(m, loads, side, x); };

  CriticalPoints points;
  CollectCriticalPoints(loads, L, points);

  // Start at x = 0: the free end of the left cantilever, the root of the right one.
  double x_prev = 0;
  double v_prev = side == 2 ? m.ShearRight[n + 1][lc] : 0;
  const double m_start = side == 2 ? m.SupportMoment[n + 1][lc] : 0;
  shears.Update(v_prev, 0);
  moments.Update(m_start, 0);

  for (const double x : points) {
    const bool at_end = x == L;
    double V, M;
    if (!at_end) {
      V = CantileverShearAt(m, loads, side, x);
      M = CantileverMomentAt(m, loads, side, x);
    } else if (side == 1) {  // the root of the left cantilever
      V = m.ShearLeft[1][lc];
      M = m.SupportMoment[1][lc];
    } else {  // the free end of the right cantilever
      V = 0;
      M = 0;
    }
    shears.Update(V, x);
    moments.Update(M, x);
    const bool no_search = (side == 1 && x_prev == 0) || (side == 2 && at_end) || Sign(v_prev) == Sign(V);
    if (no_search) {
      x_prev = x;
      v_prev = V;
      continue;
    }
    const double x0 = std::fabs(V) < kShearZeroAtPoint ? x : FindShearZero(shear_at, x_prev, x, v_prev, L);
    moments.Update(CantileverMomentAt(m, loads, side, x0), x0);
    x_prev = x;
    v_prev = CantileverShearAt(m, loads, side, x);
  }
}

}  // namespace model
