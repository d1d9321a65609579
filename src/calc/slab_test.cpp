#include "calc/slab.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

using calc::InputError;
using calc::MemberKind;
using calc::SlabInput;
using calc::SlabResult;

constexpr double kHeightTol = 0.01;  // mm
constexpr double kStressTol = 1e-4;  // N/mm2
constexpr double kRatioTol = 0.05;   // l/f
constexpr double kExact = 1e-9;

// A 1 m strip of a simply supported slab of 4 m under 5 kN/m2:
//   M = q l² / 8 = 5 × 16 / 8 = 10 kNm            -> 10e6 N mm
//   V = q l / 2 = 10 kN                            -> 10000 N
//   DEJ = 5 q l⁴ / 384 = 5 × 5 × 256 / 384 = 16.667 kNm3, creep 1.5 -> 25
//   BLX-like base values sigma 10, E 10000, tau 0.9, step 20, W 500.
SlabInput SimpleSlab() {
  SlabInput in;
  in.Actions.EnvelopeMaxMoment = 10;
  in.Actions.EnvelopeMaxShear = 10;
  in.Actions.EnvelopeMinShear = -10;
  in.Actions.EnvelopeSpanDEJ = 5.0 * 5.0 * 256.0 / 384.0;
  in.Actions.DeflectionSpanLength = 4;
  in.Actions.Kind = MemberKind::Slab;
  in.Actions.CreepFactor = 1.5;
  in.AllowableBending = 10;
  in.EModulus = 10000;
  in.AllowableShear = 0.9;
  in.HeightStep = 20;
  in.DeflectionLimit = 500;
  return in;
}

TEST(ComputeSlab, OneRowAgainstHandCalculation) {
  const SlabResult r = calc::ComputeSlab(SimpleSlab());
  ASSERT_EQ(r.Error, InputError::None);
  EXPECT_NEAR(r.AllowableBendingStress, 10.0, kExact);
  EXPECT_NEAR(r.AllowableShearStress, 0.9, kExact);
  EXPECT_NEAR(r.DesignDEJ, 25.0, 1e-9);
  EXPECT_NEAR(r.DeflectionLength, 4.0, kExact);
  // f_zul = 1000 × 4 / 500 = 8 mm; J = 1e12 × 25 / (10000 × 8) = 3.125e8 mm4
  EXPECT_NEAR(r.AllowableDeflection, 8.0, kExact);
  EXPECT_NEAR(r.RequiredInertia, 3.125e8, 1.0);
  EXPECT_NEAR(r.DesignMoment, 10e6, 1e-3);
  EXPECT_NEAR(r.DesignShear, 10000.0, 1e-6);
  // Hb = sqrt(6 × (10e6 / 10) / 1000) = sqrt(6000) = 77.46
  // Hd = (12 × 3.125e8 / 1000)^(1/3) = (3.75e6)^(1/3) = 155.36
  // Hs = 1.5 × 10000 / (0.9 × 1000) = 16.67
  EXPECT_NEAR(r.HeightForBending, 77.46, kHeightTol);
  EXPECT_NEAR(r.HeightForDeflection, 155.36, kHeightTol);
  EXPECT_NEAR(r.HeightForShear, 16.67, kHeightTol);
  // Deflection governs: 155.36 up to the 20 mm grid -> 160.
  EXPECT_NEAR(r.DesignHeight, 160.0, kExact);
  // J = 1000 × 160³ / 12 = 3.41333e8; f = 25e12 / (10000 × 3.41333e8)
  // = 7.3242 mm; l/f = 4000 / 7.3242 = 546.13
  ASSERT_TRUE(r.DeflectionRatio.has_value());
  EXPECT_NEAR(*r.DeflectionRatio, 546.13, kRatioTol);
  // sigma = 10e6 / (1000 × 160² / 6) = 2.34375; tau = 15000 / 160000 = 0.09375
  ASSERT_TRUE(r.BendingStress.has_value());
  ASSERT_TRUE(r.ShearStress.has_value());
  EXPECT_NEAR(*r.BendingStress, 2.34375, kStressTol);
  EXPECT_NEAR(*r.ShearStress, 0.09375, kStressTol);
}

TEST(ComputeSlab, DoublingCdDoublesTheAllowablesAndKeepsTheDeflectionHeight) {
  SlabInput in = SimpleSlab();
  in.DurationFactor = 2;
  const SlabResult r = calc::ComputeSlab(in);
  ASSERT_EQ(r.Error, InputError::None);
  // sigma_a = 2 × 10, tau_a = 2 × 0.9
  EXPECT_NEAR(r.AllowableBendingStress, 20.0, kExact);
  EXPECT_NEAR(r.AllowableShearStress, 1.8, kExact);
  // Hb = sqrt(6 × 5e5 / 1000) = 54.77, Hs = 15000 / 1800 = 8.33,
  // Hd unchanged 155.36.
  EXPECT_NEAR(r.HeightForBending, 54.77, kHeightTol);
  EXPECT_NEAR(r.HeightForShear, 8.33, kHeightTol);
  EXPECT_NEAR(r.HeightForDeflection, 155.36, kHeightTol);
  EXPECT_NEAR(r.DesignHeight, 160.0, kExact);
}

// Bending governs when the deflection is small:
//   Hb = sqrt(6 × 10e6 / (10 × 1000)) = 77.46 -> 80 on the 20 mm grid.
//   sigma = 10e6 / (1000 × 80² / 6) = 9.375
TEST(ComputeSlab, BendingGovernsAThinSlab) {
  SlabInput in = SimpleSlab();
  in.Actions.EnvelopeSpanDEJ = 0.1;
  const SlabResult r = calc::ComputeSlab(in);
  ASSERT_EQ(r.Error, InputError::None);
  EXPECT_NEAR(r.DesignHeight, 80.0, kExact);
  EXPECT_NEAR(*r.BendingStress, 9.375, kStressTol);
}

TEST(ComputeSlab, ASlabIgnoresTheRoofPitch) {
  SlabInput in = SimpleSlab();
  in.Actions.Kind = MemberKind::Rafter;
  in.Actions.PitchCosine = 0;  // would be refused for a rafter
  const SlabResult r = calc::ComputeSlab(in);
  ASSERT_EQ(r.Error, InputError::None);
  EXPECT_NEAR(r.DesignDEJ, 25.0, 1e-9);
  EXPECT_NEAR(r.DesignHeight, 160.0, kExact);
}

TEST(ComputeSlab, HeightOnlyStopsAfterTheDesignHeight) {
  SlabInput in = SimpleSlab();
  in.HeightOnly = true;
  const SlabResult r = calc::ComputeSlab(in);
  ASSERT_EQ(r.Error, InputError::None);
  EXPECT_NEAR(r.DesignHeight, 160.0, kExact);
  EXPECT_NEAR(r.RequiredInertia, 3.125e8, 1.0);
  EXPECT_FALSE(r.DeflectionRatio.has_value());
  EXPECT_FALSE(r.BendingStress.has_value());
  EXPECT_FALSE(r.ShearStress.has_value());
}

TEST(ComputeSlab, NoForcesGiveHeightZeroAndEmptyCells) {
  SlabInput in = SimpleSlab();
  in.Actions = calc::ActionsInput{};
  const SlabResult r = calc::ComputeSlab(in);
  ASSERT_EQ(r.Error, InputError::None);
  EXPECT_EQ(r.DesignHeight, 0.0);
  EXPECT_TRUE(std::isfinite(r.HeightForBending));
  EXPECT_TRUE(std::isfinite(r.HeightForDeflection));
  EXPECT_TRUE(std::isfinite(r.HeightForShear));
  EXPECT_FALSE(r.DeflectionRatio.has_value());
  EXPECT_FALSE(r.BendingStress.has_value());
  EXPECT_FALSE(r.ShearStress.has_value());
}

TEST(ComputeSlab, RefusesInputThatWouldDivideByZero) {
  struct Case {
    const char* what;
    std::function<void(SlabInput&)> change;
    InputError expected;
  };
  const Case cases[] = {
      {"sigma 0", [](SlabInput& in) { in.AllowableBending = 0; }, InputError::BaseValueNotPositive},
      {"E < 0", [](SlabInput& in) { in.EModulus = -1; }, InputError::BaseValueNotPositive},
      {"tau 0", [](SlabInput& in) { in.AllowableShear = 0; }, InputError::BaseValueNotPositive},
      {"step 0", [](SlabInput& in) { in.HeightStep = 0; }, InputError::HeightStepNotPositive},
      {"Cd 0", [](SlabInput& in) { in.DurationFactor = 0; }, InputError::CoefficientNotPositive},
      {"W 0", [](SlabInput& in) { in.DeflectionLimit = 0; }, InputError::DeflectionLimitNotPositive},
      {"creep 0", [](SlabInput& in) { in.Actions.CreepFactor = 0; }, InputError::CreepFactorNotPositive},
      {"max moment < 0", [](SlabInput& in) { in.Actions.EnvelopeMaxMoment = -1; }, InputError::EnvelopeOutOfRange},
      {"E infinite", [](SlabInput& in) { in.EModulus = INFINITY; }, InputError::NonFinite},
  };
  for (const auto& c : cases) {
    SlabInput in = SimpleSlab();
    c.change(in);
    const SlabResult r = calc::ComputeSlab(in);
    EXPECT_EQ(r.Error, c.expected) << c.what;
    EXPECT_FALSE(calc::InputErrorMessage(r.Error).empty()) << c.what;
    EXPECT_EQ(r.DesignHeight, 0.0) << c.what;
    EXPECT_EQ(r.AllowableBendingStress, 0.0) << c.what;
  }
}

TEST(StoreSlabTable, WritesRowOneAndKeepsThePlainBaseValues) {
  model::DesignModel m = model::StartModel();
  m.DesignHeight[4] = 320;  // a beam table computed before
  m.TiltFactor[1] = 0.8;
  const SlabInput in = SimpleSlab();
  calc::StoreSlabTable(in, calc::ComputeSlab(in), m);
  EXPECT_EQ(m.DesignHeight[1], 160.0);
  EXPECT_NEAR(m.DeflectionRatio[1], 546.13, kRatioTol);
  EXPECT_NEAR(m.BendingStress[1], 2.34375, kStressTol);
  EXPECT_EQ(m.TiltFactor[1], 0.0);
  EXPECT_EQ(m.DesignHeight[4], 0.0);
  EXPECT_NEAR(m.RequiredInertia, 3.125e8, 1.0);
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(m.AllowableBendingStress[i], 10.0) << i;
    EXPECT_EQ(m.AllowableShearStress[i], 0.9) << i;
  }
}

}  // namespace
