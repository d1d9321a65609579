#include "calc/rounding.h"

#include <gtest/gtest.h>

#include "model/tolerances_test_support.h"

namespace {

struct StepCase {
  double x;
  double step;
  double expected;
};

TEST(RoundUpToStep, ExactMultipleStaysAndAnythingAboveAddsAStep) {
  const StepCase cases[] = {
      {240.0, 40.0, 240.0},                    // already on the grid
      {240.1, 40.0, 280.0},                    // 0.1 mm above: one more step
      {239.9, 40.0, 240.0}, {0.0, 40.0, 0.0},  // nothing required, nothing chosen
      {0.1, 40.0, 40.0},    {980.0, 20.0, 980.0}, {980.5, 20.0, 1000.0}, {101.0, 1.0, 101.0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(calc::RoundUpToStep(c.x, c.step), c.expected, kExact) << c.x << " / " << c.step;
  }
}

TEST(RoundUpToStep, StepWithoutGridLeavesTheValue) {
  EXPECT_NEAR(calc::RoundUpToStep(123.4, 0.0), 123.4, kExact);
  EXPECT_NEAR(calc::RoundUpToStep(123.4, -40.0), 123.4, kExact);
}

TEST(RoundToDecimals, TwoDecimalsAsShown) {
  EXPECT_NEAR(calc::RoundToDecimals(0.9349, 2), 0.93, kExact);
  EXPECT_NEAR(calc::RoundToDecimals(0.86667, 2), 0.87, kExact);
  EXPECT_NEAR(calc::RoundToDecimals(1.006, 2), 1.01, kExact);
  EXPECT_NEAR(calc::RoundToDecimals(-0.125, 2), -0.13, kExact);  // halves away from zero
  EXPECT_NEAR(calc::RoundToDecimals(66.6666, 2), 66.67, kExact);
}

TEST(RoundToDecimals, HalvesOfTheDecimalValueAsTheBoxesWriteThem) {
  // Stored a hair below the half, shown rounded up ("1.01", "2.35", "0.3",
  // "3"): the value computed with is the one shown.
  EXPECT_NEAR(calc::RoundToDecimals(1.005, 2), 1.01, kExact);
  EXPECT_NEAR(calc::RoundToDecimals(2.345, 2), 2.35, kExact);
  EXPECT_NEAR(calc::RoundToDecimals(0.25, 1), 0.3, kExact);
  EXPECT_NEAR(calc::RoundToDecimals(-1.005, 2), -1.01, kExact);
  EXPECT_NEAR(calc::RoundToDecimals(2.5, 0), 3, kExact);
  EXPECT_NEAR(calc::RoundToDecimals(1.0005, 3), 1.001, kExact);
}

}  // namespace
