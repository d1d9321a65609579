// Continuous-beam solver: the slope-deflection method written as a transfer
// from support to support.  For one span, the moment and the rotation (times
// the reference bending stiffness, clockwise positive) at its left support
// together with the span's loads give those at its right support.  Support 1
// has one known and one unknown value (pinned: M = 0, rotation unknown; fixed:
// rotation 0, M unknown).  Because the transfer is linear, pass 0 transfers
// with the unknown set to 1 once without and once with loads and solves for
// the unknown from the condition at the last support; pass 1 transfers again
// with the solved unknown and writes the results.  A cantilever is solved by
// statics first; its root moment enters the end span as a known end moment
// and that end is then treated as pinned.
#include <array>

#include "model/analysis.h"
#include "model/field_loads.h"

namespace model {

namespace {

int CantileverCode(const DesignModel& m, int side) { return side == 1 ? 0 : m.SpanCount + 1; }

// Sum of the point loads that stand on or beyond the root of the left
// cantilever (a >= L measured from the free end).  CantileverShearAt counts a
// point load at x = a toward the free end, so at the root such a load is not
// in the cantilever's shear; it acts on support 1 and belongs to its reaction.
double PointLoadsAtLeftRoot(const DesignModel& m) {
  const int lc = m.ActiveLoadCase;
  const double L = m.CantileverLength[1];
  double sum = 0;
  for (int i = 1; i <= m.LoadCount[lc]; ++i) {
    const Load& load = m.LoadTable[i][lc];
    if (load.LoadSpan == 0 && load.LoadType == kPointLoad && load.LoadPosition >= L) {
      sum += load.LoadValue1;
    }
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

}  // namespace

double CantileverShearAt(const DesignModel& m, int side, double x) {
  if (side != 1 && side != 2) return 0;
  return CantileverShearAt(m, FieldLoads(m, CantileverCode(m, side)), side, x);
}

double CantileverShearAt(const DesignModel& m, const FieldLoads& loads, int side, double x) {
  const int lc = m.ActiveLoadCase;
  const double L = m.CantileverLength[side];
  const double q0 = m.UniformLoad[lc];
  double V = 0;
  for (const Load* field_load : loads) {
    const Load& load = *field_load;
    const double a = load.LoadPosition;
    const double c = load.LoadWidth;
    const double q = load.LoadValue1;
    const double q1 = load.LoadValue1;
    const double q2 = load.LoadValue2;
    if (side == 1) {  // x from the free end, support at x = L
      switch (load.LoadType) {
        case kPointLoad: V += x > a ? -q : 0; break;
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
    } else {  // x from the support, free end at x = L
      switch (load.LoadType) {
        case kPointLoad: V += x <= a ? q : 0; break;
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
    }
  }
  V += side == 1 ? -q0 * x : q0 * (L - x);
  return V;
}

double CantileverMomentAt(const DesignModel& m, int side, double x) {
  if (side != 1 && side != 2) return 0;
  return CantileverMomentAt(m, FieldLoads(m, CantileverCode(m, side)), side, x);
}

double CantileverMomentAt(const DesignModel& m, const FieldLoads& loads, int side, double x) {
  const int lc = m.ActiveLoadCase;
  const double L = m.CantileverLength[side];
  const double q0 = m.UniformLoad[lc];
  double M = 0;
  for (const Load* field_load : loads) {
    const Load& load = *field_load;
    const double a = load.LoadPosition;
    const double c = load.LoadWidth;
    const double q = load.LoadValue1;
    const double q1 = load.LoadValue1;
    const double q2 = load.LoadValue2;
    if (side == 1) {
      switch (load.LoadType) {
        case kPointLoad: M += x > a ? -q * (x - a) : 0; break;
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
    } else {
      switch (load.LoadType) {
        case kPointLoad: M += x <= a ? -q * (a - x) : 0; break;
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
    }
  }
  M += side == 1 ? -q0 * x * x / 2 : -q0 * (L - x) * (L - x) / 2;
  return M;
}

void SolveContinuousBeam(DesignModel& m) {
  const int lc = m.ActiveLoadCase;
  const int n = m.SpanCount;

  // 1. Clear the support results of this load case.
  for (int i = 1; i <= n + 1; ++i) {
    m.SupportMoment[i][lc] = 0;
    m.SupportRotation[i][lc] = 0;
    m.ShearLeft[i][lc] = 0;
    m.ShearRight[i][lc] = 0;
    m.SupportReaction[i][lc] = 0;
  }
  m.CantileverMoment[1][lc] = 0;
  m.CantileverMoment[2][lc] = 0;
  double start_unknown = 1;

  // 2./3. Cantilevers by statics; their ends are pinned for the transfer.
  if (m.LeftEnd == kCantilever) {
    const double L = m.CantileverLength[1];
    m.ShearLeft[1][lc] = CantileverShearAt(m, 1, L) - PointLoadsAtLeftRoot(m);
    m.CantileverMoment[1][lc] = CantileverMomentAt(m, 1, L);
    m.LeftEnd = kPinned;
  }
  if (m.RightEnd == kCantilever) {
    m.ShearRight[n + 1][lc] = CantileverShearAt(m, 2, 0);
    m.CantileverMoment[2][lc] = CantileverMomentAt(m, 2, 0);
    m.RightEnd = kPinned;
  }

  std::array<double, 12> homogeneous_moment{}, homogeneous_rotation{};
  std::array<double, 12> loaded_moment{}, loaded_rotation{};
  const double q0 = m.UniformLoad[lc];

  // 4. Two passes of the transfer.
  for (int pass = 0; pass <= 1; ++pass) {
    const double s = start_unknown;
    if (m.LeftEnd == kFixed) {
      homogeneous_moment[1] = loaded_moment[1] = s;
      homogeneous_rotation[1] = loaded_rotation[1] = 0;
      m.SupportMoment[1][lc] = s;
      m.SupportRotation[1][lc] = 0;
    } else {
      homogeneous_moment[1] = loaded_moment[1] = 0;
      homogeneous_rotation[1] = loaded_rotation[1] = s;
      m.SupportMoment[1][lc] = 0;
      m.SupportRotation[1][lc] = s;
    }

    for (int d = 1; d <= n; ++d) {
      const double L = m.SpanLength[d];
      const double k = 2 / L * m.StiffnessRatio[d];  // SpanStiffness
      double left_end_shear = 0, right_end_shear = 0;
      double rotation_load_term = 0, moment_load_term = 0;

      for (int i = 1; i <= m.LoadCount[lc]; ++i) {
        const Load& load = m.LoadTable[i][lc];
        if (load.LoadSpan != d) continue;
        const SpanLoadTerms t = TermsOf(load, L);
        left_end_shear += t.V1;
        right_end_shear += t.V2;
        rotation_load_term -= t.F1 / k;
        moment_load_term += 2 * t.F1 + t.F2;
      }
      // The uniform load over all spans.
      moment_load_term -= 3 * q0 * L * L / 12;
      rotation_load_term += q0 * L * L / (12 * k);
      left_end_shear += q0 * L / 2;
      right_end_shear -= q0 * L / 2;
      // Cantilever moments act as known end moments on the end spans.
      if (d == 1 && m.LeftEnd == kPinned) {
        const double M1 = m.CantileverMoment[1][lc];
        moment_load_term -= 2 * M1;
        rotation_load_term += M1 / k;
        left_end_shear -= M1 / L;
        right_end_shear -= M1 / L;
      }
      if (d == n && m.RightEnd == kPinned) {
        const double M2 = m.CantileverMoment[2][lc];
        moment_load_term -= M2;
        left_end_shear += M2 / L;
        right_end_shear += M2 / L;
      }

      if (pass == 0) {
        homogeneous_moment[d + 1] = -2 * homogeneous_moment[d] + 3 * k * homogeneous_rotation[d];
        homogeneous_rotation[d + 1] = homogeneous_moment[d] / k - 2 * homogeneous_rotation[d];
        loaded_moment[d + 1] = moment_load_term - 2 * loaded_moment[d] + 3 * k * loaded_rotation[d];
        loaded_rotation[d + 1] = rotation_load_term + loaded_moment[d] / k - 2 * loaded_rotation[d];
      } else {
        const double Md = m.SupportMoment[d][lc];
        const double Rd = m.SupportRotation[d][lc];
        m.SupportMoment[d + 1][lc] = moment_load_term - 2 * Md + 3 * k * Rd;
        m.SupportRotation[d + 1][lc] = rotation_load_term + Md / k - 2 * Rd;
        if (d == n) {
          // The solved unknown meets the end condition up to rounding; hold it
          // exactly so that a pinned end does not show a moment of 1e-15.
          if (m.RightEnd == kFixed) {
            m.SupportRotation[d + 1][lc] = 0;
          } else {
            m.SupportMoment[d + 1][lc] = 0;
          }
        }
        const double H = (m.SupportMoment[d + 1][lc] - Md) / L;
        m.ShearRight[d][lc] = left_end_shear + H;
        m.ShearLeft[d + 1][lc] = right_end_shear + H;
      }
    }

    if (pass == 0) {
      // The condition at the last support fixes the unknown at support 1.
      if (m.RightEnd == kFixed) {
        start_unknown = 1 - loaded_rotation[n + 1] / homogeneous_rotation[n + 1];
      } else {
        start_unknown = 1 - loaded_moment[n + 1] / homogeneous_moment[n + 1];
      }
    }
  }

  // 5. The cantilever moments are the real moments over the end supports.
  m.SupportMoment[1][lc] += m.CantileverMoment[1][lc];
  m.SupportMoment[n + 1][lc] += m.CantileverMoment[2][lc];

  // 6. Reactions.
  for (int i = 1; i <= n + 1; ++i) {
    m.SupportReaction[i][lc] = m.ShearRight[i][lc] - m.ShearLeft[i][lc];
  }
}

void RunAnalysis(DesignModel& m) {
  const int lc = m.ActiveLoadCase;
  if (m.CantileverLength[1] > 0) m.LeftEnd = kCantilever;
  if (m.CantileverLength[2] > 0) m.RightEnd = kCantilever;
  SolveContinuousBeam(m);
  FindSpanExtremes(m);
  for (int i = 1; i <= m.SpanCount; ++i) m.SpanDeflectionEJ[i][lc] = SpanDEJ(m, i);
  for (int side = 1; side <= 2; ++side) {
    if (m.CantileverLength[side] > 0) {
      FindCantileverExtremes(m, side);
      m.CantileverDeflectionEJ[side][lc] = CantileverDEJ(m, side);
    }
  }
  ComputeEnvelope(m);
}

}  // namespace model
