#include "calc/allowables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/rounding.h"
#include "model/tolerances_test_support.h"

namespace {

using calc::TiltInput;

TEST(CheckTilt, RestraintSpacingUpToTheLongestSpan) {
  TiltInput tilt;
  tilt.TiltMode = calc::kTiltModeRestraints;
  for (double spacing : {0.001, 4.0, 1000.0}) {
    tilt.RestraintSpacing = spacing;
    EXPECT_EQ(calc::CheckTilt(tilt), calc::InputError::None) << spacing;
  }
  // "Kipphalterung" without a spacing went on with kappa_D = 1.
  for (double spacing : {0.0, -1.0}) {
    tilt.RestraintSpacing = spacing;
    EXPECT_EQ(calc::CheckTilt(tilt), calc::InputError::RestraintSpacingMissing) << spacing;
  }
  EXPECT_EQ(calc::InputErrorMessage(calc::InputError::RestraintSpacingMissing),
            "Der Abstand der Kipphalterung muss grösser als 0 m sein!");
  // Held throughout, no spacing is needed.
  TiltInput held;
  held.TiltMode = calc::kTiltModeContinuous;
  held.RestraintSpacing = 0;
  EXPECT_EQ(calc::CheckTilt(held), calc::InputError::None);
  for (double spacing : {1000.5, 99999999.0}) {
    tilt.RestraintSpacing = spacing;
    EXPECT_EQ(calc::CheckTilt(tilt), calc::InputError::RestraintSpacingTooLarge) << spacing;
  }
  tilt.RestraintSpacing = std::nan("");
  EXPECT_EQ(calc::CheckTilt(tilt), calc::InputError::NonFinite);
}

TEST(SizeFactor, ShownAsTheWindowShowsIt) {
  // (300 / 600)^(1/9) = 0.5^0.1111 = 0.9259 -> "0.93"
  EXPECT_NEAR(calc::SizeFactor(600), 0.92587, kFactorTol);
  EXPECT_NEAR(calc::RoundToDecimals(calc::SizeFactor(600), 2), 0.93, 1e-9);
  // 300 mm and less: the formula gives 1 or more, capped at 1.
  for (double h : {300.0, 240.0, 100.0}) EXPECT_NEAR(calc::SizeFactor(h), 1.0, 1e-12) << h;
  // No height: the limit of the capped formula.
  EXPECT_NEAR(calc::SizeFactor(0), 1.0, 1e-12);
}

// b = 100 mm, h = 400 mm: lambda_D = sqrt(0.4 × s) / 0.1.
TEST(TiltFactor, SlendernessRanges) {
  struct Case {
    double spacing;  // m
    double lambda;
    double kappa;
  };
  const Case cases[] = {
      {2.5, 10.0, 1.0},     // sqrt(1) / 0.1 = 10: still 1
      {5.625, 15.0, 0.75},  // 1.5 - 0.05 × 15
      {10.0, 20.0, 0.5},    // 1.5 - 0.05 × 20 = 200 / 400
      {40.0, 40.0, 0.125},  // 200 / 1600
  };
  TiltInput tilt;
  tilt.TiltMode = calc::kTiltModeRestraints;
  for (const auto& c : cases) {
    tilt.RestraintSpacing = c.spacing;
    EXPECT_NEAR(calc::TiltSlenderness(100, 400, c.spacing), c.lambda, 1e-9) << c.spacing;
    EXPECT_NEAR(calc::TiltFactor(tilt, 100, 400), c.kappa, 1e-9) << c.spacing;
  }
}

TEST(TiltFactor, ContinuousRestraintAndMissingSpacingGiveOne) {
  TiltInput tilt;
  tilt.TiltMode = calc::kTiltModeContinuous;
  tilt.RestraintSpacing = 40;  // would give 0.125 with restraints
  EXPECT_NEAR(calc::TiltFactor(tilt, 100, 400), 1.0, 1e-12);
  tilt.TiltMode = calc::kTiltModeRestraints;
  tilt.RestraintSpacing = 0;
  EXPECT_NEAR(calc::TiltFactor(tilt, 100, 400), 1.0, 1e-12);
  tilt.RestraintSpacing = -3;
  EXPECT_NEAR(calc::TiltFactor(tilt, 100, 400), 1.0, 1e-12);
}

// b = 100, h = 400: 100 × b² / h = 2500, so a cantilever l_k <= 1.25 m
// needs no restraint; otherwise the spacing of 10 m gives 0.5.
TEST(TiltFactor, ShortCantileverIsExempt) {
  struct Case {
    double left;
    double right;
    double kappa;
  };
  const Case cases[] = {
      {1.25, 0.0, 1.0},  // 2000 × 1.25 = 2500 <= 2500
      {0.5, 1.25, 1.0},  // the right one is longer
      {1.3, 1.0, 0.5},   // 2600 > 2500
      {1.0, 1.3, 0.5},  {2.0, 1.0, 0.5},
  };
  TiltInput tilt;
  tilt.TiltMode = calc::kTiltModeRestraints;
  tilt.RestraintSpacing = 10;
  for (const auto& c : cases) {
    tilt.LeftCantilever = c.left;
    tilt.RightCantilever = c.right;
    EXPECT_NEAR(calc::TiltFactor(tilt, 100, 400), c.kappa, 1e-9) << c.left << " " << c.right;
  }
}

TEST(UpdateAllowables, SmallerFactorAndCoefficientsReduceSigma) {
  calc::AllowablesInput in;
  in.AllowableBending = 11;
  in.AllowableShear = 1.2;
  in.DurationFactor = 1.25;
  in.MoistureFactor = 0.8;
  in.Tilt.TiltMode = calc::kTiltModeRestraints;
  in.Tilt.RestraintSpacing = 10;
  // b 100, h 400: c_h = 0.9685, kappa_D = 0.5 -> 0.8 × 1.25 × 0.5 × 11 = 5.5
  const calc::RowAllowables a = calc::UpdateAllowables(in, 100, 400);
  EXPECT_NEAR(a.SizeFactor, 0.96854, kFactorTol);
  EXPECT_NEAR(a.TiltFactor, 0.5, 1e-9);
  EXPECT_NEAR(a.AllowableBendingStress, 5.5, kStressTol);
  EXPECT_NEAR(a.AllowableShearStress, 1.2, kStressTol);  // 1.2 × 1.25 × 0.8

  // Held throughout: c_h governs, 0.8 × 1.25 × 0.96854 × 11 = 10.654
  in.Tilt.TiltMode = calc::kTiltModeContinuous;
  EXPECT_NEAR(calc::UpdateAllowables(in, 100, 400).AllowableBendingStress, 10.654, kStressTol);
}

}  // namespace
