#include "calc/coefficients.h"

#include <gtest/gtest.h>

namespace {

using calc::DurationChoice;
using calc::MoistureChoice;

TEST(Coefficients, EveryChoiceIsFoundAgainFromItsFactor) {
  for (DurationChoice c :
       {DurationChoice::LongTermOnly, DurationChoice::LongAndShortTerm, DurationChoice::LongTermAndImpact}) {
    EXPECT_EQ(calc::DurationChoiceOf(calc::DurationFactorOf(c)), c);
  }
  for (MoistureChoice c : {MoistureChoice::Protected, MoistureChoice::Weathered, MoistureChoice::WetOrUnderWater}) {
    EXPECT_EQ(calc::MoistureChoiceOf(calc::MoistureFactorOf(c)), c);
  }
}

TEST(Coefficients, AFactorOffTheListChoosesNothing) {
  // A value typed in the design results window, or one that only rounds to
  // a listed factor, selects no option; 0 (incomplete) neither.
  for (double factor : {0.0, 1.2, 1.2500001, 0.9, 1.3}) {
    SCOPED_TRACE(factor);
    EXPECT_FALSE(calc::DurationChoiceOf(factor).has_value());
  }
  for (double factor : {0.0, 0.7, 0.80000001, 1.25}) {
    SCOPED_TRACE(factor);
    EXPECT_FALSE(calc::MoistureChoiceOf(factor).has_value());
  }
  // Cd 1 and Cw 1 are the start values and choose the first options.
  EXPECT_EQ(calc::DurationChoiceOf(1.0), DurationChoice::LongTermOnly);
  EXPECT_EQ(calc::MoistureChoiceOf(1.0), MoistureChoice::Protected);
}

}  // namespace
