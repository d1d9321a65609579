#include "model/field_forces.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace model {

namespace {

// Rounding level of the extremes, as a part of the largest value of the
// same kind (moment or shear) in the field:
//   - a value closer to 0 than that is 0: a moment that is 0 in theory, at a
//     cantilever's root whose loads balance, comes out of the sums as some
//     1e-15 kNm and must not be reported as an extreme of that sign;
//   - two values that differ by less than that are equal, and the first
//     position reached is kept: the point functions of a field and the
//     support values of the solver reach the same number along different
//     sums, and rounding alone must not decide whether a shear of equal size
//     at both ends of a span is reported at its start or at its end.
// Far below what any table shows, and independent of the size of the loads.
constexpr double kRoundingLevel = 1e-12;

// The bracketed Newton search for a zero of the moment halves its bracket
// at least every other step; 2 x 1100 steps take any bracket of doubles down
// to neighbouring numbers.  Normally it ends after a handful of steps.
constexpr int kMaxZeroSteps = 2200;

// Breakpoints of a field: 0, the point loads, the starts and ends of the
// partial loads strictly inside, and L.
class Breakpoints {
 public:
  explicit Breakpoints(const FieldForces& field) {
    const double L = field.Length();
    for (const Load& load : field.Loads()) {
      if (load.LoadType == kPointLoad) {
        Add(load.LoadPosition, L);
      } else if (load.LoadType == kPartialLoad) {
        Add(load.LoadPosition, L);
        Add(load.LoadPosition + load.LoadWidth, L);
      }
    }
    std::sort(points_.begin() + 1, points_.begin() + count_);
    count_ = static_cast<int>(std::unique(points_.begin(), points_.begin() + count_) - points_.begin());
    points_[count_++] = L;
  }
  int size() const { return count_; }
  double operator[](int i) const { return points_[i]; }

 private:
  // Positions outside (0, L), and positions that are not numbers, are left
  // out: 0 and L are there anyway.
  void Add(double x, double L) {
    if (x > 0 && x < L) points_[count_++] = x;
  }
  std::array<double, 2 * kMaxLoads + 2> points_{};  // points_[0] = 0
  int count_ = 1;
};

// The load intensity on the piece (b, e) between two breakpoints:
// q(b + t) = AtStart + Slope t, downward positive.
struct Intensity {
  double AtStart = 0;
  double Slope = 0;
};

Intensity IntensityOn(const FieldForces& field, double b, double e) {
  const double L = field.Length();
  const double mid = b + (e - b) / 2;
  Intensity q{field.UniformLoad(), 0};
  for (const Load& load : field.Loads()) {
    switch (load.LoadType) {
      case kUniformLoad: q.AtStart += load.LoadValue1; break;
      case kPartialLoad:
        // A piece lies wholly inside or wholly outside a partial load.
        if (load.LoadPosition < mid && mid < load.LoadPosition + load.LoadWidth) q.AtStart += load.LoadValue1;
        break;
      case kTrapezoidalLoad: {
        // LoadValue1 at x = 0, LoadValue2 at x = L, on every kind of field.
        const double slope = (load.LoadValue2 - load.LoadValue1) / L;
        q.AtStart += load.LoadValue1 + slope * b;
        q.Slope += slope;
        break;
      }
      default: break;
    }
  }
  return q;
}

// The real roots of c0 + c1 t + c2 t^2 with lo < t < hi, ascending.  The
// coefficients are first scaled by a power of two (exactly) so that the
// largest is about 1: then neither the discriminant nor the products
// overflow, whatever the size of the loads.  The roots come from the stable
// form of the quadratic formula (no difference of two close numbers).
struct Roots {
  std::array<double, 2> t{};
  int count = 0;
  void Keep(double r, double lo, double hi) {
    if (r > lo && r < hi) t[count++] = r;
  }
};

Roots QuadraticRootsInside(double c0, double c1, double c2, double lo, double hi) {
  Roots roots;
  const double largest = std::max({std::fabs(c0), std::fabs(c1), std::fabs(c2)});
  if (!(largest > 0) || !std::isfinite(largest)) return roots;
  const int exponent = std::ilogb(largest);
  c0 = std::ldexp(c0, -exponent);
  c1 = std::ldexp(c1, -exponent);
  c2 = std::ldexp(c2, -exponent);
  if (c2 == 0) {
    if (c1 != 0) roots.Keep(-c0 / c1, lo, hi);
    return roots;
  }
  const double discriminant = c1 * c1 - 4 * c2 * c0;
  // A negative discriminant: no root.  (A shear that only touches 0 without
  // changing its sign gives the moment no extreme either.)
  if (!(discriminant >= 0)) return roots;
  const double q = -(c1 + std::copysign(std::sqrt(discriminant), c1)) / 2;
  if (q == 0) {  // c1 = 0 and c0 = 0: a double root at 0
    roots.Keep(0, lo, hi);
    return roots;
  }
  double r1 = q / c2;
  double r2 = c0 / q;
  if (r2 < r1) std::swap(r1, r2);
  roots.Keep(r1, lo, hi);
  if (r2 != r1) roots.Keep(r2, lo, hi);
  return roots;
}

// Positions strictly inside the piece (b, e) where the shear is 0: with
// V(b + t) = A - B t - C t^2 / 2, A the shear just right of b and
// q(b + t) = B + C t.  A position that rounds onto b or e is left out: the
// breakpoints are looked at anyway.
Roots ShearZerosInside(double shear_at_start, const Intensity& q, double b, double e) {
  Roots in_t = QuadraticRootsInside(shear_at_start, -q.AtStart, -q.Slope / 2, 0, e - b);
  Roots at;
  for (int i = 0; i < in_t.count; ++i) at.Keep(b + in_t.t[i], b, e);
  return at;
}

// Where the load intensity is 0 inside the piece, if anywhere: there the
// shear has an extreme.
bool LoadZeroInside(const Intensity& q, double b, double e, double& x) {
  if (q.Slope == 0) return false;
  x = b - q.AtStart / q.Slope;
  return x > b && x < e;
}

// The values of one kind (moment or shear) found along a field, in the
// order of their positions, and the extremes they give.
class Candidates {
 public:
  void Add(double v, double x) {
    if (count_ < kCapacity) values_[count_++] = {v, x};
  }

  // The largest positive and the most negative value, each at its first
  // position (see kRoundingLevel).  A value that is not a finite number
  // makes both not finite, so that the results are refused rather than
  // shown without it.
  void Extremes(Extreme& max, Extreme& min) const {
    double largest = 0;
    for (int i = 0; i < count_; ++i) largest = std::max(largest, std::fabs(values_[i].Value));
    max = min = Extreme{};
    if (!std::isfinite(largest)) {
      max.Value = min.Value = largest;
      return;
    }
    const double level = kRoundingLevel * largest;
    for (int i = 0; i < count_; ++i) {
      const auto [v, x] = values_[i];
      if (std::isnan(v)) {
        max.Value = min.Value = v;
        return;
      }
      if (v > level && v > max.Value + level) {
        max = {v, x};
      } else if (v < -level && v < min.Value - level) {
        min = {v, x};
      }
    }
  }

 private:
  // Two values at each breakpoint and two inside each piece, at most.
  static constexpr int kCapacity = 2 * (2 * kMaxLoads + 2) + 2 * (2 * kMaxLoads + 1);
  std::array<Extreme, kCapacity> values_{};
  int count_ = 0;
};

int Sign(double v) { return (v > 0) - (v < 0); }

}  // namespace

double FieldForces::ShearAt(double x, ShearSide side) const {
  const double L = length_;
  const bool right_of_load = side == ShearSide::RightOfLoad;
  double V = 0;
  for (const Load& load : Loads()) {
    const double a = load.LoadPosition;
    const double c = load.LoadWidth;
    const double P = load.LoadValue1;
    const double q = load.LoadValue1;
    const double q1 = load.LoadValue1;
    const double q2 = load.LoadValue2;
    // Whether a point load at a lies left of the section at x.
    const bool passed = right_of_load ? x >= a : x > a;
    switch (kind_) {
      case FieldKind::Span:
        switch (load.LoadType) {
          case kPointLoad: V += passed ? -P * a / L : P * (L - a) / L; break;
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
          case kTrapezoidalLoad: V += q2 * (L / 6 - x * x / (2 * L)) + q1 * (L / 3 - x + x * x / (2 * L)); break;
          default: break;
        }
        break;
      case FieldKind::LeftCantilever:  // the loads between the free end and x
        switch (load.LoadType) {
          case kPointLoad: V += passed ? -P : 0; break;
          case kUniformLoad: V += -q * x; break;
          case kPartialLoad:
            if (x <= a) {
            } else if (x < a + c) {
              V += -q * (x - a);
            } else {
              V += -q * c;
            }
            break;
          case kTrapezoidalLoad: V += -q2 * x * x / (2 * L) - q1 * (x / 2) * ((L - x) / L + 1); break;
          default: break;
        }
        break;
      case FieldKind::RightCantilever:  // the loads between x and the free end
        switch (load.LoadType) {
          case kPointLoad: V += passed ? 0 : P; break;
          case kUniformLoad: V += q * (L - x); break;
          case kPartialLoad:
            if (x <= a) {
              V += q * c;
            } else if (x < a + c) {
              V += q * (a + c - x);
            }
            break;
          case kTrapezoidalLoad: V += q1 * (L - x) * (L - x) / (2 * L) + q2 * ((L - x) / 2) * (x / L + 1); break;
          default: break;
        }
        break;
    }
  }
  const double q0 = uniform_load_;
  switch (kind_) {
    case FieldKind::Span: V += q0 * L / 2 - q0 * x + (moment_b_ - moment_a_) / L; break;
    case FieldKind::LeftCantilever: V += -q0 * x; break;
    case FieldKind::RightCantilever: V += q0 * (L - x); break;
  }
  return V;
}

double FieldForces::MomentAt(double x) const {
  const double L = length_;
  double M = 0;
  for (const Load& load : Loads()) {
    const double a = load.LoadPosition;
    const double c = load.LoadWidth;
    const double P = load.LoadValue1;
    const double q = load.LoadValue1;
    const double q1 = load.LoadValue1;
    const double q2 = load.LoadValue2;
    switch (kind_) {
      case FieldKind::Span:
        switch (load.LoadType) {
          case kPointLoad: M += x <= a ? x * P * (L - a) / L : (L - x) * P * a / L; break;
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
          case kTrapezoidalLoad:
            // q2 / 6 (L x - x^3 / L) + q1 / 3 (L x - x^2 - (L - x) x^2 / (2 L)), written with the
            // factor x (L - x) so that it is exactly 0 at both supports.
            M += x * (L - x) / (6 * L) * (q2 * (L + x) + q1 * (2 * L - x));
            break;
          default: break;
        }
        break;
      case FieldKind::LeftCantilever:
        switch (load.LoadType) {
          case kPointLoad: M += x > a ? -P * (x - a) : 0; break;
          case kUniformLoad: M += -q * x * x / 2; break;
          case kPartialLoad:
            if (x <= a) {
            } else if (x < a + c) {
              M += -q * (x - a) * (x - a) / 2;
            } else {
              M += -q * c * (x - a - c / 2);
            }
            break;
          case kTrapezoidalLoad: M += -q2 * x * x * x / (6 * L) - q1 * x * x * ((L - x) / (6 * L) + 1.0 / 3); break;
          default: break;
        }
        break;
      case FieldKind::RightCantilever:
        switch (load.LoadType) {
          case kPointLoad: M += x <= a ? -P * (a - x) : 0; break;
          case kUniformLoad: M += -q * (L - x) * (L - x) / 2; break;
          case kPartialLoad:
            if (x <= a) {
              M += -q * c * (a + c / 2 - x);
            } else if (x < a + c) {
              M += -q * (a + c - x) * (a + c - x) / 2;
            }
            break;
          case kTrapezoidalLoad:
            M += -q1 * (L - x) * (L - x) * (L - x) / (6 * L) - q2 * (L - x) * (L - x) * (x / (6 * L) + 1.0 / 3);
            break;
          default: break;
        }
        break;
    }
  }
  const double q0 = uniform_load_;
  switch (kind_) {
    case FieldKind::Span: {
      // The support moments as M_a (1 - x/L) + M_b x/L: exactly M_a at 0 and M_b at L.
      const double r = x / L;
      M += x * q0 * (L - x) / 2 + moment_a_ * (1 - r) + moment_b_ * r;
      break;
    }
    case FieldKind::LeftCantilever: M += -q0 * x * x / 2; break;
    case FieldKind::RightCantilever: M += -q0 * (L - x) * (L - x) / 2; break;
  }
  return M;
}

FieldExtremes FindFieldExtremes(const FieldForces& field, const FieldEnds& ends) {
  FieldExtremes found;
  if (!(field.Length() > 0)) return found;
  Candidates moments, shears;
  const Breakpoints points(field);
  const int last = points.size() - 1;
  for (int k = 0; k <= last; ++k) {
    // At a breakpoint: the shear on both sides of a point load there, and the moment.
    const double b = points[k];
    const double shear_right = k == last ? ends.ShearAtEnd : field.ShearAt(b, ShearSide::RightOfLoad);
    shears.Add(k == 0 ? ends.ShearAtStart : field.ShearAt(b, ShearSide::LeftOfLoad), b);
    shears.Add(shear_right, b);
    moments.Add(k == 0 ? ends.MomentAtStart : k == last ? ends.MomentAtEnd : field.MomentAt(b), b);
    if (k == last) break;

    // Inside the piece up to the next breakpoint.
    const double e = points[k + 1];
    const Intensity q = IntensityOn(field, b, e);
    double x = 0;
    if (LoadZeroInside(q, b, e, x)) shears.Add(field.ShearAt(x), x);
    const Roots zeros = ShearZerosInside(shear_right, q, b, e);
    for (int i = 0; i < zeros.count; ++i) moments.Add(field.MomentAt(zeros.t[i]), zeros.t[i]);
  }
  moments.Extremes(found.MaxMoment, found.MinMoment);
  shears.Extremes(found.MaxShear, found.MinShear);
  return found;
}

TurningPoints MomentTurningPoints(const FieldForces& field) {
  TurningPoints turning;
  turning.Add(0);
  if (!(field.Length() > 0)) return turning;
  const Breakpoints points(field);
  for (int k = 0; k + 1 < points.size(); ++k) {
    const double b = points[k];
    const double e = points[k + 1];
    const Roots zeros = ShearZerosInside(field.ShearAt(b, ShearSide::RightOfLoad), IntensityOn(field, b, e), b, e);
    for (int i = 0; i < zeros.count; ++i) turning.Add(zeros.t[i]);
    turning.Add(e);
  }
  return turning;
}

double MomentZeroBetween(const FieldForces& field, double u, double mu, double w, double mw) {
  // Newton steps on M with M' = V, kept inside the bracket [lo, hi] that
  // holds the change of sign; a step that would leave it halves it instead.
  double lo = u;
  double hi = w;
  const int sign_lo = Sign(mu);
  double x = lo + (hi - lo) * (mu / (mu - mw));  // the chord's zero, inside the bracket
  if (!(x > lo && x < hi)) x = lo + (hi - lo) / 2;
  for (int step = 0; step < kMaxZeroSteps; ++step) {
    const double M = field.MomentAt(x);
    if (M == 0 || std::isnan(M)) return x;
    if (Sign(M) == sign_lo) {
      lo = x;
    } else {
      hi = x;
    }
    double next = x - M / field.ShearAt(x);
    if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
    if (next == x || !(next > lo && next < hi)) return x;
    x = next;
  }
  return x;
}

}  // namespace model
