#include "calc/snow.h"

#include <gtest/gtest.h>

#include "calc/rounding.h"
#include "model/tolerances_test_support.h"

namespace {

using calc::RoofForm;

constexpr double kLoadTol = 0.0005;  // kN/m2

TEST(SnowLoadAtAltitude, MinimumAndHighSites) {
  // 0.4 × (1 + (300/350)²) = 0.694 -> raised to 0.9
  EXPECT_NEAR(calc::SnowLoadAtAltitude(300), 0.9, kLoadTol);
  // 0.4 × (1 + (1000/350)²) = 0.4 × 9.1633 = 3.665
  EXPECT_NEAR(calc::SnowLoadAtAltitude(1000), 3.665, kLoadTol);
  // 0.4 × (1 + 4) = 2.0 at 700 m
  EXPECT_NEAR(calc::SnowLoadAtAltitude(700), 2.0, kLoadTol);
}

TEST(RoofShapeCoefficient, GableAndMonoPitch) {
  struct Case {
    RoofForm form;
    double pitch;
    double shown;
  };
  const Case cases[] = {
      {RoofForm::Gable, 10, 0.80},     {RoofForm::Gable, 15, 0.80},
      {RoofForm::Gable, 20, 0.87},                                   // 0.8 + 0.2 × 5 / 15 = 0.8667
      {RoofForm::Gable, 30, 1.00},     {RoofForm::Gable, 45, 0.50},  // (60 - 45) / 30
      {RoofForm::Gable, 60, 0.00},     {RoofForm::Gable, 75, 0.00},
      {RoofForm::MonoPitch, 10, 0.80}, {RoofForm::MonoPitch, 30, 0.80},
      {RoofForm::MonoPitch, 45, 0.40},  // 0.8 × 15 / 30
      {RoofForm::MonoPitch, 60, 0.00},
  };
  for (const auto& c : cases) {
    const auto coefficient = calc::RoofShapeCoefficient(c.form, c.pitch);
    ASSERT_TRUE(coefficient.has_value());
    EXPECT_NEAR(calc::RoundToDecimals(*coefficient, 2), c.shown, kShownTol)
        << static_cast<int>(c.form) << " " << c.pitch;
  }
  EXPECT_NEAR(*calc::RoofShapeCoefficient(RoofForm::Gable, 20), 0.8 + 0.2 / 3.0, 1e-12);
  EXPECT_FALSE(calc::RoofShapeCoefficient(RoofForm::Other, 30).has_value());
}

}  // namespace
