// The products and manual modes the design results window sizes with, one
// row each: the button caption, whether it sizes a slab strip, the base
// values it loads, the base values whose height step it takes, its rows and
// the marker picture shown above its button once its table is confirmed.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "calc/beam_products.h"
#include "model/design_state.h"

namespace calc {

using model::DesignProduct;

struct DesignProductInfo {
  DesignProduct Product;
  std::string_view Caption;  // button caption, as a project file names it
  bool Slab;                 // a slab button (MemberKind "P"); the others size beams and rafters
  int BaseValueGroup;        // 1..6 of the base values the button loads; 0: typed ("Manuell")
  int HeightStepGroup;       // the base values whose height step the table takes
  int WidthRowCount;         // rows of the table: 7, 4 or 1
  int Marker;                // marker picture above the button row
};

inline constexpr std::array<DesignProductInfo, 8> kDesignProducts{{
    {DesignProduct::GLT, "GLT", false, 1, 1, 7, 0},
    {DesignProduct::RAV, "RAV", false, 2, 2, 4, 1},
    {DesignProduct::BLC, "BLC", false, 3, 3, 4, 2},
    {DesignProduct::GRDII, "GRD II", false, 4, 4, 7, 3},
    {DesignProduct::BeamManual, "Manuell", false, 0, 4, 7, 4},
    {DesignProduct::BLX, "BLX", true, 5, 5, 1, 5},
    {DesignProduct::SlabManual, "Manuell", true, 0, 5, 1, 2},
    {DesignProduct::LAY, "LAY", true, 6, 6, 1, 1},
}};

const DesignProductInfo& DesignProductData(DesignProduct product);

// The button of that caption for a slab (`slab`) or for a beam or rafter;
// empty when there is none ("BLX" for a beam, "GLT" for a slab, "XYZ").
std::optional<DesignProduct> DesignProductOfCaption(std::string_view caption, bool slab);

// The product whose table shows the marker `marker`, for a slab or for a
// beam or rafter; empty for kNoMarker and unknown markers.
std::optional<DesignProduct> DesignProductOfMarker(int marker, bool slab);

// The beam product of a beam button; empty for the manual modes and the
// slab products.
std::optional<BeamProduct> BeamProductOf(DesignProduct product);
DesignProduct DesignProductOf(BeamProduct product);

}  // namespace calc
