#include "calc/beam_products.h"

#include <gtest/gtest.h>

namespace {

using calc::BeamProduct;

TEST(BeamProducts, TableOfTheFourButtons) {
  struct Expected {
    BeamProduct product;
    int group;
    int rows;
    bool shearFixed;
    bool blcT;
    int marker;
  };
  const Expected expected[] = {
      {BeamProduct::GLT, 1, 7, true, false, 0},
      {BeamProduct::RAV, 2, 4, false, false, 1},
      {BeamProduct::BLC, 3, 4, true, true, 2},
      {BeamProduct::GRDII, 4, 7, true, false, 3},
  };
  for (const auto& e : expected) {
    const auto& info = calc::BeamProductData(e.product);
    EXPECT_EQ(info.Product, e.product);
    EXPECT_EQ(info.BaseValueGroup, e.group);
    EXPECT_EQ(info.WidthRowCount, e.rows);
    EXPECT_EQ(info.ShearFixedDecimals, e.shearFixed);
    EXPECT_EQ(info.EnablesBlcT, e.blcT);
    EXPECT_EQ(info.Marker, e.marker);
  }
  EXPECT_EQ(calc::BeamProductData(BeamProduct::GRDII).Caption, "GRD II");
}

TEST(HeightLimitWarning, LimitsWithAndWithoutTheNotch) {
  struct Case {
    BeamProduct product;
    double notch;
    double height;
    bool warns;
  };
  const Case cases[] = {
      {BeamProduct::RAV, 40, 200, false},   // 240 is not above 240
      {BeamProduct::RAV, 40, 240, true},    // 280
      {BeamProduct::RAV, 0, 240, false},
      {BeamProduct::BLC, 0, 980, false},
      {BeamProduct::BLC, 200, 980, false},  // the notch does not count for BLC
      {BeamProduct::BLC, 0, 1000, true},    // the next step above
      {BeamProduct::BLC, 200, 1000, true},
      {BeamProduct::GRDII, 40, 260, false},  // 300
      {BeamProduct::GRDII, 40, 280, true},   // 320
      {BeamProduct::GRDII, 0, 300, false},
      {BeamProduct::GRDII, 0, 320, true},
      {BeamProduct::GLT, 100, 2000, false},  // made in any height
  };
  for (const auto& c : cases) {
    const auto warning = calc::HeightLimitWarning(c.product, c.notch, c.height);
    EXPECT_EQ(!warning.empty(), c.warns)
        << calc::BeamProductData(c.product).Caption << " " << c.notch << "+" << c.height;
  }
  EXPECT_EQ(calc::HeightLimitWarning(BeamProduct::RAV, 40, 240),
            "RAV sind nur bis zu einer Höhe von 240 mm erhältlich!");
  EXPECT_EQ(calc::HeightLimitWarning(BeamProduct::BLC, 0, 1000),
            "BLC sind nur bis zu einer Höhe von 980 mm erhältlich!");
  EXPECT_EQ(calc::HeightLimitWarning(BeamProduct::GRDII, 40, 280),
            "Konstruktionsholz ist nur bis 300 mm erhältlich!");
}

TEST(OptimiseEnabled, AfterAllFourProducts) {
  calc::RowArray glt{}, rav{}, blc{}, grd{};
  EXPECT_FALSE(calc::OptimiseEnabled(glt, rav, blc, grd));
  glt[1] = 440;
  rav[1] = 240;
  blc[1] = 400;
  EXPECT_FALSE(calc::OptimiseEnabled(glt, rav, blc, grd));  // GRD II still missing
  grd[1] = 300;
  EXPECT_TRUE(calc::OptimiseEnabled(glt, rav, blc, grd));
  rav[1] = 0;  // a product whose 100 mm row came out 0
  rav[2] = 240;
  EXPECT_FALSE(calc::OptimiseEnabled(glt, rav, blc, grd));
}

}  // namespace
