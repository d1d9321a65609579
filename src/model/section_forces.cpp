// Section forces and their extremes.  Inside a span the moment and the shear
// are those of the simply supported span under its loads plus the linear
// effect of the two support moments.  The extremes are searched at the points
// where loads start, stop or act, and between them at the zeros of the shear,
// where a moment extreme lies.
#include <algorithm>
#include <array>
#include <cmath>

#include "model/analysis.h"
#include "model/field_loads.h"

namespace model {

namespace {

// Every point or partial load adds two positions; one more closes the list.
constexpr int kMaxCriticalPoints = 2 * kMaxLoads + 1;

// Positions strictly between 0 and L in ascending order without repeats,
// followed by L itself.
class CriticalPoints {
 public:
  void Add(double x) { points_[count_++] = x; }

  void SortWithin(double L) {
    std::sort(points_.begin(), points_.begin() + count_);
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
      const double x = points_[i];
      if (x <= 0 || x >= L) continue;
      if (kept > 0 && points_[kept - 1] == x) continue;
      points_[kept++] = x;
    }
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
      points.Add(load.LoadPosition + L / 10000);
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
// shear has the sign of v_left at left; returns the last midpoint.
template <class ShearAt>
double FindShearZero(ShearAt shear_at, double left, double right, double v_left, double L) {
  double mid = 0;
  double v_mid = 0;
  do {
    mid = (left + right) / 2;
    v_mid = shear_at(mid);
    if (Sign(v_mid) == Sign(v_left)) {
      left = mid;
    } else {
      right = mid;
    }
  } while (!(right - left < L / 9999 || std::fabs(v_mid) < 0.0001));
  return mid;
}

}  // namespace

double SpanShearAt(const DesignModel& m, int span, double x) {
  return SpanShearAt(m, FieldLoads(m, span), span, x);
}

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

double SpanMomentAt(const DesignModel& m, int span, double x) {
  return SpanMomentAt(m, FieldLoads(m, span), span, x);
}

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
      case kPointLoad:
        M += x <= a ? x * q * (L - a) / L : (L - x) * q * a / L;
        break;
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
    for (auto* table : {&m.SpanMaxMoment, &m.SpanMaxMomentAt, &m.SpanMinMoment, &m.SpanMinMomentAt,
                        &m.SpanMaxShear, &m.SpanMaxShearAt, &m.SpanMinShear, &m.SpanMinShearAt}) {
      (*table)[i][lc] = 0;
    }
  }

  for (int j = 1; j <= n; ++j) {
    const double L = m.SpanLength[j];
    Extremes moments{m.SpanMaxMoment[j][lc], m.SpanMaxMomentAt[j][lc], m.SpanMinMoment[j][lc],
                     m.SpanMinMomentAt[j][lc]};
    Extremes shears{m.SpanMaxShear[j][lc], m.SpanMaxShearAt[j][lc], m.SpanMinShear[j][lc],
                    m.SpanMinShearAt[j][lc]};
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
      const double x0 = std::fabs(V) < 0.001 ? x : FindShearZero(shear_at, x_prev, x, v_prev, L);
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
  Extremes moments{m.CantileverMaxMoment[side][lc], m.CantileverMaxMomentAt[side][lc],
                   m.CantileverMinMoment[side][lc], m.CantileverMinMomentAt[side][lc]};
  Extremes shears{m.CantileverMaxShear[side][lc], m.CantileverMaxShearAt[side][lc],
                  m.CantileverMinShear[side][lc], m.CantileverMinShearAt[side][lc]};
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
    const double x0 = std::fabs(V) < 0.001 ? x : FindShearZero(shear_at, x_prev, x, v_prev, L);
    moments.Update(CantileverMomentAt(m, loads, side, x0), x0);
    x_prev = x;
    v_prev = CantileverShearAt(m, loads, side, x);
  }
}

}  // namespace model
