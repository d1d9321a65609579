#include "calc/design_products.h"

#include <gtest/gtest.h>

#include <set>

namespace calc {
namespace {

// A project names its product by the button's caption; "Manuell" is a
// different button for a beam and for a slab, and a beam product has no
// slab button (nor the other way round).
TEST(DesignProducts, CaptionsNameTheButtonOfTheMemberKind) {
  const struct {
    const char* caption;
    bool slab;
    std::optional<DesignProduct> product;
  } cases[] = {
      {"GLT", false, DesignProduct::GLT},
      {"RAV", false, DesignProduct::RAV},
      {"BLC", false, DesignProduct::BLC},
      {"GRD II", false, DesignProduct::GRDII},
      {"Manuell", false, DesignProduct::BeamManual},
      {"Manuell", true, DesignProduct::SlabManual},
      {"BLX", true, DesignProduct::BLX},
      {"LAY", true, DesignProduct::LAY},
      {"BLX", false, std::nullopt},
      {"GLT", true, std::nullopt},
      {"", false, std::nullopt},
      {"glt", false, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DesignProductOfCaption(c.caption, c.slab), c.product) << c.caption << " slab " << c.slab;
  }
}

// The markers stand above the buttons: LAY shows RAV's picture, the slab
// "Manuell" BLC's, so a marker names a product only with the member kind.
TEST(DesignProducts, MarkersAreDistinctWithinAMemberKind) {
  for (const bool slab : {false, true}) {
    std::set<int> markers;
    for (const DesignProductInfo& info : kDesignProducts) {
      if (info.Slab != slab) continue;
      EXPECT_TRUE(markers.insert(info.Marker).second) << info.Caption;
      EXPECT_EQ(DesignProductOfMarker(info.Marker, slab), info.Product) << info.Caption;
    }
  }
  EXPECT_EQ(DesignProductOfMarker(1, false), DesignProduct::RAV);
  EXPECT_EQ(DesignProductOfMarker(1, true), DesignProduct::LAY);
  EXPECT_EQ(DesignProductOfMarker(-1, false), std::nullopt);
}

// The table agrees with the beam products' own: base values, rows.
TEST(DesignProducts, BeamRowsAgreeWithTheBeamProducts) {
  for (const BeamProductInfo& beam : kBeamProducts) {
    const DesignProduct p = DesignProductOf(beam.Product);
    EXPECT_EQ(BeamProductOf(p), beam.Product);
    const DesignProductInfo& info = DesignProductData(p);
    EXPECT_EQ(info.Caption, beam.Caption);
    EXPECT_EQ(info.BaseValueGroup, beam.BaseValueGroup);
    EXPECT_EQ(info.WidthRowCount, beam.WidthRowCount);
    EXPECT_FALSE(info.Slab);
  }
  for (const DesignProduct p :
       {DesignProduct::BeamManual, DesignProduct::BLX, DesignProduct::SlabManual, DesignProduct::LAY}) {
    EXPECT_EQ(BeamProductOf(p), std::nullopt);
  }
}

}  // namespace
}  // namespace calc
