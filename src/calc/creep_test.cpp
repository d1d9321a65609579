#include "calc/creep.h"

#include <gtest/gtest.h>

#include "calc/rounding.h"
#include "model/tolerances_test_support.h"

namespace {

using calc::CreepInput;
using calc::CreepNumberOption;
using calc::CreepShareMode;

// Live 2, self weight 1, superimposed 1, no snow, uniform 4 kN/m, phi 0.5.
CreepInput Loads() {
  CreepInput in;
  in.LiveLoad = 2;
  in.SelfWeight = 1;
  in.SuperimposedLoad = 1;
  in.SnowLoad = 0;
  in.UniformLoad = 4;
  return in;
}

TEST(ComputeCreepFactor, AutomaticShareWithAndWithoutLivingSpace) {
  struct Case {
    bool livingSpace;
    double sharePercentShown;
    double factorShown;
  };
  const Case cases[] = {
      // psi = (1 + 1 + 2/3) / 4 = 0.6667 -> 66.67 %, 1 + 0.5 × 0.6667 = 1.33
      {true, 66.67, 1.33},
      // psi = (1 + 1 + 2) / 4 = 1 -> 100.00 %, 1 + 0.5 = 1.50
      {false, 100.0, 1.50},
  };
  for (const auto& c : cases) {
    CreepInput in = Loads();
    in.LiveLoadInLivingSpace = c.livingSpace;
    const auto r = calc::ComputeCreepFactor(in);
    ASSERT_TRUE(r.Factor.has_value());
    EXPECT_NEAR(calc::RoundToDecimals(*r.SharePercent, 2), c.sharePercentShown, kShownTol);
    EXPECT_NEAR(calc::RoundToDecimals(*r.Factor, 2), c.factorShown, kShownTol);
  }
}

TEST(ComputeCreepFactor, SnowAbove09CountsHalf) {
  CreepInput in = Loads();
  in.LiveLoadInLivingSpace = false;
  in.SnowLoad = 1.5;
  in.UniformLoad = 5.5;
  // 1 + 1 + 2 + 0.5 × (1.5 - 0.9) = 4.3
  const auto r = calc::ComputeCreepFactor(in);
  EXPECT_NEAR(r.CreepEffectiveLoad, 4.3, kExact);
  EXPECT_NEAR(*r.Share, 4.3 / 5.5, kExact);

  in.SnowLoad = 0.9;  // not above 0.9: nothing added
  EXPECT_NEAR(calc::ComputeCreepFactor(in).CreepEffectiveLoad, 4.0, kExact);
}

TEST(ComputeCreepFactor, EstimatedShare) {
  CreepInput in = Loads();
  in.Mode = CreepShareMode::Estimated;
  in.EstimatedSharePercent = 40;
  const auto r = calc::ComputeCreepFactor(in);
  EXPECT_NEAR(*r.Share, 0.4, kExact);
  EXPECT_NEAR(*r.Factor, 1.2, kExact);  // 1 + 0.5 × 0.4
  EXPECT_FALSE(r.SharePercent.has_value());
}

TEST(ComputeCreepFactor, CreepNumberOfEachOption) {
  struct Case {
    CreepNumberOption option;
    double phi;
  };
  const Case cases[] = {{CreepNumberOption::ProtectedDry, 0.5},
                        {CreepNumberOption::ProtectedWet, 1.0},
                        {CreepNumberOption::OtherDry, 2.0},
                        {CreepNumberOption::OtherWet, 2.0}};
  for (const auto& c : cases) {
    CreepInput in = Loads();
    in.Mode = CreepShareMode::Estimated;
    in.EstimatedSharePercent = 50;
    in.Option = c.option;
    const auto r = calc::ComputeCreepFactor(in);
    EXPECT_NEAR(r.CreepNumber, c.phi, kExact);
    EXPECT_NEAR(*r.Factor, 1 + 0.5 * c.phi, kExact);
  }
}

TEST(ComputeCreepFactor, NoUniformLoadGivesNoShare) {
  CreepInput in = Loads();
  in.UniformLoad = 0;
  const auto r = calc::ComputeCreepFactor(in);
  EXPECT_FALSE(r.Share.has_value());
  EXPECT_FALSE(r.SharePercent.has_value());
  EXPECT_FALSE(r.Factor.has_value());
}

// The creep window ticks "Nutzlast in Wohnraum" exactly when it enables it,
// so any live load, however small, counts with a third of its value.
TEST(LivingSpaceBoxEnabled, OnlyWithALiveLoad) {
  struct Case {
    double liveLoad;  // kN/m
    bool enabled;
    double effectiveLoad;  // F_phi = 1 + 1 + live (a third of it when ticked)
  };
  const Case cases[] = {
      {2, true, 2 + 2.0 / 3},  // 2.667
      {0.03, true, 2.01},      // 3 kg/m shown in kg: 2 + 0.03 / 3
      {0, false, 2},
  };
  for (const auto& c : cases) {
    CreepInput in = Loads();
    in.LiveLoad = c.liveLoad;
    in.LiveLoadInLivingSpace = calc::LivingSpaceBoxEnabled(c.liveLoad);
    EXPECT_EQ(in.LiveLoadInLivingSpace, c.enabled) << c.liveLoad;
    EXPECT_NEAR(calc::ComputeCreepFactor(in).CreepEffectiveLoad, c.effectiveLoad, kExact) << c.liveLoad;
  }
}

}  // namespace
