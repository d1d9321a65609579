#include "calc/design_actions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/tolerances_test_support.h"

namespace {

using calc::ActionsInput;
using calc::MemberKind;

TEST(GoverningDeflection, SpanOrCantileverByDeflectionPerLength) {
  ActionsInput in;
  in.EnvelopeSpanDEJ = 81.38;
  in.DeflectionSpanLength = 5;
  in.EnvelopeCantileverDEJ = 0;
  in.CantileverDeflectionLength = 1;
  in.CreepFactor = 1.5;
  auto g = calc::ComputeGoverningDeflection(in);
  EXPECT_TRUE(g.SpanGoverns);
  EXPECT_NEAR(g.DesignDEJ, 1.5 * 81.38, kExact);
  EXPECT_NEAR(g.DeflectionLength, 5.0, kExact);

  // A 2 m cantilever (length 4) with 17.5 kNm3 against a 5 m span with
  // 21.875: 17.5 / 4 = 4.375 = 21.875 / 5, a tie: the cantilever governs.
  in.EnvelopeSpanDEJ = 21.875;
  in.EnvelopeCantileverDEJ = 17.5;
  in.CantileverDeflectionLength = 4;
  in.CreepFactor = 1;
  g = calc::ComputeGoverningDeflection(in);
  EXPECT_FALSE(g.SpanGoverns);
  EXPECT_NEAR(g.DesignDEJ, 17.5, kExact);
  EXPECT_NEAR(g.DeflectionLength, 4.0, kExact);
}

TEST(GoverningDeflection, RafterDividesByThePitchCosine) {
  ActionsInput in;
  in.Kind = MemberKind::Rafter;
  in.EnvelopeSpanDEJ = 10;
  in.DeflectionSpanLength = 4;
  in.CreepFactor = 1.2;
  in.PitchCosine = 0.8;
  EXPECT_NEAR(calc::ComputeGoverningDeflection(in).DesignDEJ, 15.0, kExact);  // 1.2 × 10 / 0.8
  in.Kind = MemberKind::Beam;                                                 // a beam ignores the pitch
  EXPECT_NEAR(calc::ComputeGoverningDeflection(in).DesignDEJ, 12.0, kExact);
}

TEST(DesignForces, MomentAndShearFromTheEnvelope) {
  struct Case {
    double maxM, minM, maxV, minV;
    double moment, shear;  // N mm, N
  };
  const Case cases[] = {
      {8, -3, 20, -25, 8e6, 25000},  // sagging larger; hogging shear larger
      {3, -8, 25, -20, 8e6, 25000},  // hogging larger
      {0, 0, 12, -12, 0, 12000},     // equal shears: the positive one
  };
  for (const auto& c : cases) {
    ActionsInput in;
    in.EnvelopeMaxMoment = c.maxM;
    in.EnvelopeMinMoment = c.minM;
    in.EnvelopeMaxShear = c.maxV;
    in.EnvelopeMinShear = c.minV;
    EXPECT_NEAR(calc::TableDesignMoment(in), c.moment, 1e-6);
    EXPECT_NEAR(calc::ProposalDesignMoment(in), c.moment, 1e-6);
    EXPECT_NEAR(calc::DesignShearFromEnvelope(in), c.shear, 1e-6);
  }
}

TEST(DeflectionRatio, NoDeflectionHasNoRatio) {
  // J = 120 × 400³ / 12 = 6.4e8; f = 97.65625e12 / (11000 × 6.4e8) = 13.872 mm
  const auto ratio = calc::DeflectionRatio(97.65625, 5, 11000, 6.4e8);
  ASSERT_TRUE(ratio.has_value());
  EXPECT_NEAR(*ratio, 360.448, 0.001);
  EXPECT_FALSE(calc::DeflectionRatio(0, 5, 11000, 6.4e8).has_value());
  EXPECT_NEAR(*calc::DeflectionRatio(97.65625, 5, 11000, 0), 0.0, kExact);
}

TEST(Stresses, SectionWithoutHeightCarriesNothing) {
  EXPECT_NEAR(calc::BendingStressOf(31.25e6, 120, 400), 9.765625, kExact);
  EXPECT_NEAR(calc::ShearStressOf(25000, 120, 400), 0.78125, kExact);
  EXPECT_NEAR(calc::BendingStressOf(0, 120, 0), 0.0, kExact);
  EXPECT_NEAR(calc::ShearStressOf(0, 120, 0), 0.0, kExact);
}

TEST(MemberKindFromCode, Letters) {
  EXPECT_EQ(calc::MemberKindFromCode("T"), MemberKind::Beam);
  EXPECT_EQ(calc::MemberKindFromCode("S"), MemberKind::Rafter);
  EXPECT_EQ(calc::MemberKindFromCode("P"), MemberKind::Slab);
}

TEST(CheckRoofPitch, FromZeroUpToNotIncludingARightAngle) {
  using calc::InputError;
  for (double pitch : {0.0, 30.0, 89.9}) EXPECT_EQ(calc::CheckRoofPitch(pitch), InputError::None) << pitch;
  for (double pitch : {-0.1, -80.0}) EXPECT_EQ(calc::CheckRoofPitch(pitch), InputError::PitchNegative) << pitch;
  for (double pitch : {90.0, 270.0, 360.0}) {
    EXPECT_EQ(calc::CheckRoofPitch(pitch), InputError::PitchNotBelowRightAngle) << pitch;
  }
  EXPECT_EQ(calc::CheckRoofPitch(std::nan("")), InputError::NonFinite);
  EXPECT_EQ(calc::InputErrorMessage(InputError::PitchNegative), "Die Dachneigung darf nicht negativ sein!");
}

TEST(CheckBaseValues, PositiveAndWithinTheLimits) {
  using calc::InputError;
  EXPECT_EQ(calc::CheckBaseValues(14, 11000, 1.2), InputError::None);
  EXPECT_EQ(calc::CheckBaseValues(1000, 1'000'000, 1000), InputError::None);
  EXPECT_EQ(calc::CheckBaseValues(0, 11000, 1.2), InputError::BaseValueNotPositive);
  EXPECT_EQ(calc::CheckBaseValues(14, 11000, -1.2), InputError::BaseValueNotPositive);
  EXPECT_EQ(calc::CheckBaseValues(99999999, 11000, 1.2), InputError::BaseValueTooLarge);
  EXPECT_EQ(calc::CheckBaseValues(14, 1'000'001, 1.2), InputError::BaseValueTooLarge);
  EXPECT_EQ(calc::CheckBaseValues(14, 11000, 1000.5), InputError::BaseValueTooLarge);
  EXPECT_EQ(calc::CheckBaseValues(14, std::nan(""), 1.2), InputError::NonFinite);
}

// The design values typed in the windows and read by the batch programs:
// each refused below what a design takes and above what timber design
// uses, with a message naming the value and the limit.
TEST(CheckDesignValues, LowerAndUpperLimits) {
  using calc::InputError;
  struct Case {
    const char* what;
    InputError error;
    InputError expected;
  };
  const Case cases[] = {
      {"Cd 1e-9", calc::CheckCoefficient(1e-9), InputError::CoefficientTooSmall},
      {"Cd 0 (\"abc\")", calc::CheckCoefficient(0), InputError::CoefficientTooSmall},
      {"Cw 0.4999", calc::CheckCoefficient(0.4999), InputError::CoefficientTooSmall},
      {"Cw 0.5", calc::CheckCoefficient(0.5), InputError::None},
      {"Cd 1.4", calc::CheckCoefficient(1.4), InputError::None},
      {"Cd 2", calc::CheckCoefficient(2), InputError::None},
      {"Cd 2.01", calc::CheckCoefficient(2.01), InputError::CoefficientTooLarge},
      {"Cd NaN", calc::CheckCoefficient(std::nan("")), InputError::NonFinite},
      {"Cd 3 with Cw 0", calc::CheckCoefficients(3, 0), InputError::CoefficientTooSmall},
      {"Cd 1.25 with Cw 0.8", calc::CheckCoefficients(1.25, 0.8), InputError::None},
      {"W 1", calc::CheckDeflectionLimit(1), InputError::DeflectionLimitTooSmall},
      {"W 0 (\"abc\")", calc::CheckDeflectionLimit(0), InputError::DeflectionLimitTooSmall},
      {"W 50", calc::CheckDeflectionLimit(50), InputError::None},
      {"W 10000", calc::CheckDeflectionLimit(10000), InputError::None},
      {"W 10001", calc::CheckDeflectionLimit(10001), InputError::DeflectionLimitTooLarge},
      {"creep 0 (\"abc\")", calc::CheckCreepFactor(0), InputError::CreepFactorTooSmall},
      {"creep 0.99", calc::CheckCreepFactor(0.99), InputError::CreepFactorTooSmall},
      {"creep 1", calc::CheckCreepFactor(1), InputError::None},
      {"creep 10", calc::CheckCreepFactor(10), InputError::None},
      {"creep 10.5", calc::CheckCreepFactor(10.5), InputError::CreepFactorTooLarge},
  };
  for (const auto& c : cases) EXPECT_EQ(c.error, c.expected) << c.what;
  EXPECT_EQ(calc::InputErrorMessage(InputError::CoefficientTooSmall),
            "Die Beiwerte Dauer und Feuchte müssen mindestens 0.5 betragen!");
  EXPECT_EQ(calc::InputErrorMessage(InputError::DeflectionLimitTooSmall), "W zul muss mindestens 50 betragen!");
  EXPECT_EQ(calc::InputErrorMessage(InputError::CreepFactorTooSmall), "Kriechen muss mindestens 1 betragen!");
}

}  // namespace
