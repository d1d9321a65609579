#include "calc/panel.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "calc/panel_test_support.h"
#include "model/tolerances_test_support.h"

namespace {

using calc::FollowUpKind;
using calc::LayerDirection;
using calc::PanelBuildUp;
using calc::PanelError;
using calc::PanelInput;
using calc::PanelResult;
using testkit::Layers;

constexpr auto L = LayerDirection::Along;
constexpr auto Q = LayerDirection::Across;

constexpr double kValueTol = 1e-6;  // N/mm2

PanelInput Panel(PanelBuildUp layers) {
  PanelInput in;
  in.Layers = layers;
  in.EModulusAlong = 10000;
  in.BendingAlong = 10;
  return in;
}

// 30 / 40 / 30 mm, L Q L, H = 100 mm, b = 1000 mm:
//   outer layers a = ±(70 + 15 - 50) = ±35 mm,
//   each 1000 × 30³ / 12 + 1000 × 30 × 35² = 2.25e6 + 36.75e6 = 39e6
//   J_L = 78 000 000 mm4; J = 1000 × 100³ / 12 = 83 333 333 mm4
//   E_eff = 10000 × 0.936 = 9360; sigma_eff = 10 × 0.936 = 9.36 -> "9.4"
TEST(ComputePanel, ThreeLayersAlongAcrossAlong) {
  const PanelResult r = calc::ComputePanel(Panel(Layers({{30, L}, {40, Q}, {30, L}})));
  ASSERT_EQ(r.Error, PanelError::None);
  EXPECT_NEAR(r.TotalThickness, 100.0, kExact);
  EXPECT_NEAR(r.LongitudinalInertia, 78'000'000.0, kInertiaTol);
  EXPECT_NEAR(r.Inertia, 83'333'333.3, kInertiaTol);
  ASSERT_TRUE(r.HasEffectiveValues);
  EXPECT_NEAR(r.EffectiveEModulus, 9360.0, kValueTol);
  EXPECT_NEAR(r.EffectiveBending, 9.36, kValueTol);
  EXPECT_EQ(r.ShownEffectiveEModulus, 9360.0);
  EXPECT_NEAR(r.ShownEffectiveBending, 9.4, kExact);
}

// Unsymmetric: 20 mm L at the bottom, 60 mm Q on top, H = 80 mm:
//   a = 60 + 10 - 40 = 30 mm; J_L = 1000 × 20³ / 12 + 1000 × 20 × 30²
//   = 666 667 + 18 000 000 = 18 666 667; J = 1000 × 80³ / 12 = 42 666 667
//   J_L / J = 0.4375 -> E 4375, sigma 4.375 -> "4.4"
TEST(ComputePanel, LayerDistanceIsMeasuredFromTheMidThickness) {
  const PanelResult r = calc::ComputePanel(Panel(Layers({{20, L}, {60, Q}})));
  ASSERT_EQ(r.Error, PanelError::None);
  EXPECT_NEAR(r.LongitudinalInertia, 18'666'666.7, kInertiaTol);
  EXPECT_NEAR(r.Inertia, 42'666'666.7, kInertiaTol);
  EXPECT_NEAR(r.EffectiveEModulus, 4375.0, kValueTol);
  EXPECT_EQ(r.ShownEffectiveEModulus, 4375.0);
  EXPECT_NEAR(r.ShownEffectiveBending, 4.4, kExact);
  // Turned upside down the panel is the same.
  const PanelResult flipped = calc::ComputePanel(Panel(Layers({{60, Q}, {20, L}})));
  EXPECT_NEAR(flipped.LongitudinalInertia, r.LongitudinalInertia, kInertiaTol);
}

// All along: the middle layer adds 1000 × 40³ / 12 = 5 333 333 at a = 0,
// so J_L = 78e6 + 5.333e6 = J and the effective values are the along ones.
TEST(ComputePanel, AllLayersAlongGiveTheSolidValues) {
  const PanelResult r = calc::ComputePanel(Panel(Layers({{30, L}, {40, L}, {30, L}})));
  ASSERT_EQ(r.Error, PanelError::None);
  EXPECT_NEAR(r.LongitudinalInertia, r.Inertia, kInertiaTol);
  EXPECT_NEAR(r.EffectiveEModulus, 10000.0, 1e-6);
  EXPECT_NEAR(r.EffectiveBending, 10.0, 1e-9);
  EXPECT_EQ(r.ShownEffectiveEModulus, 10000.0);
  EXPECT_EQ(r.ShownEffectiveBending, 10.0);
}

TEST(ComputePanel, BuildUpsWithoutEffectiveValues) {
  struct Case {
    const char* what;
    PanelBuildUp layers;
    PanelError expected;
  };
  const Case cases[] = {
      {"all across", Layers({{30, Q}, {40, Q}, {30, Q}}), PanelError::NoLayerAlong},
      {"along layers of 0 mm", Layers({{0, L}, {100, Q}, {0, L}}), PanelError::NoLayerAlong},
      {"all layers 0 mm", Layers({{0, L}, {0, Q}, {0, L}}), PanelError::NoThickness},
      {"no layers", PanelBuildUp{}, PanelError::NoLayers},
      {"negative layer", Layers({{30, L}, {-40, Q}, {30, L}}), PanelError::ThicknessNegative},
      {"layer not finite", Layers({{30, L}, {NAN, Q}, {30, L}}), PanelError::NonFinite},
      // Each layer finite, their cubes not: J would be inf and J_L / J NaN.
      {"layers too thick for a double", Layers({{1e300, L}, {1e300, Q}, {1e300, L}}), PanelError::NonFinite},
  };
  for (const auto& c : cases) {
    const PanelResult r = calc::ComputePanel(Panel(c.layers));
    EXPECT_EQ(r.Error, c.expected) << c.what;
    EXPECT_FALSE(calc::PanelErrorMessage(r.Error).empty()) << c.what;
    EXPECT_FALSE(r.HasEffectiveValues) << c.what;
    EXPECT_EQ(r.EffectiveEModulus, 0.0) << c.what;
    EXPECT_EQ(r.EffectiveBending, 0.0) << c.what;
    EXPECT_TRUE(std::isfinite(r.LongitudinalInertia)) << c.what;
    EXPECT_TRUE(std::isfinite(r.Inertia)) << c.what;
  }
}

// Layers beyond the count are not part of the panel, whatever they hold.
TEST(ComputePanel, LayersBeyondTheCountDoNotCount) {
  PanelBuildUp b = Layers({{30, L}, {40, Q}, {30, L}});
  b.Thickness[3] = 50;
  b.Direction[3] = L;
  const PanelResult r = calc::ComputePanel(Panel(b));
  EXPECT_NEAR(r.TotalThickness, 100.0, kExact);
  EXPECT_NEAR(r.LongitudinalInertia, 78'000'000.0, kInertiaTol);
}

TEST(LayerCount, TypedValuesAreReadAsWholeLayersWithinZeroToSeven) {
  const std::pair<double, int> cases[] = {{0, 0}, {-2, 0}, {NAN, 0}, {3, 3}, {3.5, 3}, {7, 7}, {12, 7}};
  for (const auto& [typed, count] : cases) {
    EXPECT_EQ(calc::LayerCountFromValue(typed), count) << typed;
  }
  EXPECT_TRUE(calc::LayerHintVisible(0));
  EXPECT_TRUE(calc::LayerHintVisible(4));
  EXPECT_FALSE(calc::LayerHintVisible(5));
}

// What the build-up window takes as a typed count: a whole number of 1 to
// 7 layers by its leading number; anything else is refused there and keeps
// the build-up (0 layers wiped it, 9 showed 7 rows beside a "9").
TEST(LayerCount, TypedCountIsAWholeNumberOfOneToSevenLayers) {
  const std::pair<double, std::optional<int>> cases[] = {{1, 1},
                                                         {3, 3},
                                                         {7, 7},
                                                         {0, std::nullopt},
                                                         {-2, std::nullopt},
                                                         {8, std::nullopt},
                                                         {9, std::nullopt},
                                                         {1e308, std::nullopt},
                                                         {4.5, std::nullopt},
                                                         {0.5, std::nullopt},
                                                         {NAN, std::nullopt},
                                                         {INFINITY, std::nullopt}};
  for (const auto& [typed, count] : cases) EXPECT_EQ(calc::TypedLayerCount(typed), count) << typed;
}

TEST(LayerCount, RaisingThreeToFiveEmptiesTheThicknessesAndAddsLayersAlong) {
  const PanelBuildUp three = Layers({{30, L}, {40, Q}, {30, L}});
  const PanelBuildUp five = calc::WithLayerCount(three, 5);
  EXPECT_EQ(five.LayerCount, 5);
  const LayerDirection expected[] = {L, Q, L, L, L, LayerDirection::None, LayerDirection::None};
  for (int i = 0; i < calc::kMaxLayers; ++i) {
    EXPECT_EQ(five.Thickness[i], 0.0) << i;
    EXPECT_EQ(five.Direction[i], expected[i]) << i;
  }
  EXPECT_FALSE(calc::LayerHintVisible(five.LayerCount));

  // Lowering the count drops the directions of the layers above it.
  const PanelBuildUp two = calc::WithLayerCount(five, 2);
  EXPECT_EQ(two.Direction[1], Q);
  EXPECT_EQ(two.Direction[2], LayerDirection::None);
}

TEST(LayerDirectionCodes, RoundTrip) {
  EXPECT_EQ(calc::LayerDirectionFromCode("L"), L);
  EXPECT_EQ(calc::LayerDirectionFromCode("Q"), Q);
  EXPECT_EQ(calc::LayerDirectionFromCode(""), LayerDirection::None);
  EXPECT_EQ(calc::LayerDirectionFromCode("X"), LayerDirection::None);
  EXPECT_EQ(calc::LayerDirectionCode(L), "L");
  EXPECT_EQ(calc::LayerDirectionCode(Q), "Q");
  EXPECT_EQ(calc::LayerDirectionCode(LayerDirection::None), "");
}

TEST(FirstBuildUp, ThreeThirdsInWholeMillimetres) {
  // 100 / 3 = 33.33 -> 33; 104 / 3 = 34.67 -> 35
  const PanelBuildUp a = calc::FirstBuildUp(100);
  EXPECT_EQ(a.LayerCount, 3);
  EXPECT_EQ(a.Thickness[0], 33.0);
  EXPECT_EQ(a.Thickness[1], 33.0);
  EXPECT_EQ(a.Thickness[2], 33.0);
  EXPECT_EQ(a.Direction[0], L);
  EXPECT_EQ(a.Direction[1], Q);
  EXPECT_EQ(a.Direction[2], L);
  EXPECT_EQ(calc::FirstBuildUp(104).Thickness[1], 35.0);
}

calc::FollowUpResult FollowUp(PanelBuildUp layers, double newHeight) {
  calc::FollowUpInput in;
  in.Layers = layers;
  for (int i = 0; i < layers.LayerCount; ++i) in.PanelThickness += layers.Thickness[i];
  in.NewHeight = newHeight;
  return calc::FollowUpThickness(in);
}

TEST(FollowUpThickness, SameHeightAndOneMillimetreApart) {
  struct Case {
    double newHeight;
    FollowUpKind kind;
    double layer2;
  };
  // 30 / 40 / 30 = 100 mm
  const Case cases[] = {
      {100, FollowUpKind::Unchanged, 40},
      {101, FollowUpKind::Layer2Adjusted, 41},
      {99, FollowUpKind::Layer2Adjusted, 39},
      {0, FollowUpKind::Unchanged, 40},  // no load, no height: keep the build-up
  };
  for (const auto& c : cases) {
    const calc::FollowUpResult r = FollowUp(Layers({{30, L}, {40, Q}, {30, L}}), c.newHeight);
    ASSERT_EQ(r.Error, PanelError::None) << c.newHeight;
    EXPECT_EQ(r.Kind, c.kind) << c.newHeight;
    EXPECT_EQ(r.Layers.Thickness[0], 30.0) << c.newHeight;
    EXPECT_EQ(r.Layers.Thickness[1], c.layer2) << c.newHeight;
    EXPECT_EQ(r.Layers.Thickness[2], 30.0) << c.newHeight;
    EXPECT_TRUE(r.Message.empty()) << c.newHeight;
  }
}

TEST(FollowUpThickness, TwoMillimetresRescaleEveryLayer) {
  // × 102 / 100: 30.6 -> 31, 40.8 -> 41, 30.6 -> 31 (103 mm >= 102 mm)
  const calc::FollowUpResult r = FollowUp(Layers({{30, L}, {40, Q}, {30, L}}), 102);
  ASSERT_EQ(r.Error, PanelError::None);
  EXPECT_EQ(r.Kind, FollowUpKind::Rescaled);
  EXPECT_EQ(r.Layers.Thickness[0], 31.0);
  EXPECT_EQ(r.Layers.Thickness[1], 41.0);
  EXPECT_EQ(r.Layers.Thickness[2], 31.0);
  EXPECT_EQ(r.Message, "Lagenstärke hat geändert!\n 31 / 41 / 31");
  EXPECT_EQ(r.Layers.Direction[1], Q);
}

TEST(FollowUpThickness, DoublingGivesTheListOfTheNewThicknesses) {
  // 15 / 20 / 15 = 50 mm sized to 100 mm: × 2
  const calc::FollowUpResult r = FollowUp(Layers({{15, L}, {20, Q}, {15, L}}), 100);
  EXPECT_EQ(r.Message, "Lagenstärke hat geändert!\n 30 / 40 / 30");
}

// 33 / 33 / 33 = 99 mm sized to 103 mm: 33 × 103 / 99 = 34.33 -> 34 each,
// 102 mm, 1 mm short; layer 2 takes it: 34 / 35 / 34 = 103 mm.
TEST(FollowUpThickness, RoundingShortfallGoesToLayerTwo) {
  const calc::FollowUpResult r = FollowUp(Layers({{33, L}, {33, Q}, {33, L}}), 103);
  ASSERT_EQ(r.Error, PanelError::None);
  EXPECT_EQ(r.Kind, FollowUpKind::Rescaled);
  EXPECT_EQ(r.Layers.Thickness[0], 34.0);
  EXPECT_EQ(r.Layers.Thickness[1], 35.0);
  EXPECT_EQ(r.Layers.Thickness[2], 34.0);
  EXPECT_EQ(r.Message, "Lagenstärke hat geändert!\n 34 / 35 / 34");
}

// Five layers of 20 mm = 100 mm sized to 112.5 mm (a fractional grid):
// 22.5 -> 23 each = 115 mm, above the height: nothing added.
// Sized to 111 mm: 22.2 -> 22 each = 110 mm, 1 mm short -> layer 2 23.
TEST(FollowUpThickness, ShortfallOnlyWhenTheRoundedTotalIsBelowTheHeight) {
  const PanelBuildUp five = Layers({{20, L}, {20, Q}, {20, L}, {20, Q}, {20, L}});
  const calc::FollowUpResult up = FollowUp(five, 112.5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(up.Layers.Thickness[i], 23.0) << i;
  const calc::FollowUpResult down = FollowUp(five, 111);
  EXPECT_EQ(down.Layers.Thickness[1], 23.0);
  EXPECT_EQ(down.Layers.Thickness[0], 22.0);
  EXPECT_EQ(down.Message, "Lagenstärke hat geändert!\n 22 / 23 / 22 / 22 / 22");
}

// Seven layers counted, the bottom one left empty (0 mm), six of 33 mm =
// 198 mm sized to 225 mm: 33 × 225 / 198 = 37.5 -> 38 each = 228 mm.  The
// message lists the six layers in use, as the printed page does; it read
// " 0 / 38 / 38 / 38 / 38 / 38 / 38".
TEST(FollowUpThickness, MessageListsOnlyTheLayersInUse) {
  const PanelBuildUp seven = Layers({{0, L}, {33, Q}, {33, L}, {33, Q}, {33, L}, {33, Q}, {33, L}});
  const calc::FollowUpResult r = FollowUp(seven, 225);
  ASSERT_EQ(r.Error, PanelError::None);
  EXPECT_EQ(r.Kind, FollowUpKind::Rescaled);
  EXPECT_EQ(r.Layers.Thickness[0], 0.0);
  EXPECT_EQ(r.Message, "Lagenstärke hat geändert!\n 38 / 38 / 38 / 38 / 38 / 38");
  // Layers beyond the count are not listed either.
  PanelBuildUp two = Layers({{50, L}, {60, L}});
  two.Thickness[2] = 70;
  EXPECT_EQ(calc::LayersChangedMessage(two), "Lagenstärke hat geändert!\n 50 / 60");
}

TEST(FollowUpThickness, OneLayerPanelAdjustsItsOnlyLayer) {
  const calc::FollowUpResult r = FollowUp(Layers({{100, L}}), 101);
  EXPECT_EQ(r.Kind, FollowUpKind::Layer2Adjusted);
  EXPECT_EQ(r.Layers.Thickness[0], 101.0);
  EXPECT_EQ(r.Layers.Thickness[1], 0.0);
}

TEST(FollowUpThickness, RefusesBuildUpsItCannotScale) {
  EXPECT_EQ(FollowUp(PanelBuildUp{}, 100).Error, PanelError::NoLayers);
  EXPECT_EQ(FollowUp(Layers({{0, L}, {0, Q}, {0, L}}), 100).Error, PanelError::NoThickness);
  calc::FollowUpInput in;
  in.Layers = Layers({{30, L}, {40, Q}, {30, L}});
  in.PanelThickness = 0;
  in.NewHeight = 120;
  const calc::FollowUpResult r = calc::FollowUpThickness(in);
  EXPECT_EQ(r.Error, PanelError::NoThickness);
  EXPECT_EQ(r.Layers.Thickness[1], 40.0);
  EXPECT_TRUE(r.Message.empty());
}

TEST(PanelBuildUpInTheModel, StoredLayersReadBackAndLayersBeyondTheCountAreEmptied) {
  model::DesignModel m = model::StartModel();
  // A build-up of five layers before: layers 4 and 5 must not survive three.
  calc::StorePanelBuildUp(Layers({{20, L}, {20, Q}, {20, L}, {20, Q}, {20, L}}), m);
  m.PanelLayers[calc::kPanelThicknessCell] = 100;
  calc::StorePanelBuildUp(Layers({{30, L}, {40, Q}, {30, L}}), m);
  EXPECT_EQ(m.PanelLayers[calc::kLayerCountCell], 3.0);
  EXPECT_EQ(m.PanelLayers[1], 40.0);
  EXPECT_FALSE(m.PanelLayers[3].has_value());
  EXPECT_EQ(m.LayerDirection[1], "Q");
  EXPECT_EQ(m.LayerDirection[3], "");
  EXPECT_EQ(m.PanelLayers[calc::kPanelThicknessCell], 100.0);  // left alone
  const PanelBuildUp b = calc::PanelBuildUpFromModel(m);
  EXPECT_EQ(b.LayerCount, 3);
  EXPECT_EQ(b.Thickness[2], 30.0);
  EXPECT_EQ(b.Direction[2], L);
  EXPECT_EQ(b.Direction[4], LayerDirection::None);
  // A model without a build-up reads as no layers.
  EXPECT_EQ(calc::PanelBuildUpFromModel(model::StartModel()).LayerCount, 0);
}

}  // namespace
