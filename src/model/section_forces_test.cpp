// The search for the zero of the shear ends for every length, also far
// outside what the windows and the batch calculator accept.  A search that
// never ended would hang here until the test runner's time limit.
#include <gtest/gtest.h>

#include "model/analysis.h"

namespace model {
namespace {

DesignModel OneSpan(double length, double uniform_load) {
  DesignModel m = StartModel();
  m.LoadCaseCount = 1;
  m.ActiveLoadCase = 1;
  m.Pi = kPi;
  m.SpanCount = 1;
  m.SpanLength[1] = length;
  m.StiffnessRatio[1] = 1;
  m.UniformLoad[1] = uniform_load;
  return m;
}

void AddLoad(DesignModel& m, const Load& load) { m.LoadTable[++m.LoadCount[1]][1] = load; }

// Every position found lies on the field, 0 <= x <= L.
void ExpectSpanPositionsOnField(const DesignModel& m, double L) {
  for (const auto* at : {&m.SpanMaxMomentAt, &m.SpanMinMomentAt, &m.SpanMaxShearAt, &m.SpanMinShearAt}) {
    EXPECT_GE((*at)[1][1], 0);
    EXPECT_LE((*at)[1][1], L);
  }
}

TEST(ShearZeroSearch, EndsOnASpanNearTheLargestDouble) {
  // The shear changes sign inside the partial load near the right end, so
  // the bracket lies where left + right exceeds the largest double.
  const double L = 1e308;
  DesignModel m = OneSpan(L, 1e-300);
  AddLoad(m, Load{1, kPartialLoad, 1e-290, 0, 0.95e308, 0.04e308});
  SolveContinuousBeam(m);
  FindSpanExtremes(m);
  ExpectSpanPositionsOnField(m, L);
}

TEST(ShearZeroSearch, EndsOnASpanWhoseToleranceWouldUnderflow) {
  // L / 9999 is 0 in double arithmetic; the shear changes sign at the load.
  const double L = 1e-320;
  DesignModel m = OneSpan(L, 1e300);
  AddLoad(m, Load{1, kPointLoad, 1e300, 0, 0.5e-320, 0});
  SolveContinuousBeam(m);
  FindSpanExtremes(m);
  ExpectSpanPositionsOnField(m, L);
}

TEST(ShearZeroSearch, EndsOnATinyRightCantileverWithOpposingPointLoads) {
  // 10 kN down at 0.6e-320 m and 20 kN up at 0.3e-320 m: the shear changes
  // sign between the two loads.
  const double L = 1e-320;
  DesignModel m = OneSpan(5, 1);
  m.RightEnd = kCantilever;
  m.CantileverLength[2] = L;
  AddLoad(m, Load{2, kPointLoad, 10, 0, 0.6e-320, 0});
  AddLoad(m, Load{2, kPointLoad, -20, 0, 0.3e-320, 0});
  SolveContinuousBeam(m);
  FindCantileverExtremes(m, 2);
  for (const auto* at :
       {&m.CantileverMaxMomentAt, &m.CantileverMinMomentAt, &m.CantileverMaxShearAt, &m.CantileverMinShearAt}) {
    EXPECT_GE((*at)[2][1], 0);
    EXPECT_LE((*at)[2][1], L);
  }
  // The shear at the root is 10 - 20 = -10 kN.
  EXPECT_EQ(m.CantileverMinShear[2][1], -10);
}

}  // namespace
}  // namespace model
