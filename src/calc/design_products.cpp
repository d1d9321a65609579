#include "calc/design_products.h"

namespace calc {

const DesignProductInfo& DesignProductData(DesignProduct product) {
  for (const DesignProductInfo& info : kDesignProducts) {
    if (info.Product == product) return info;
  }
  return kDesignProducts[0];
}

std::optional<DesignProduct> DesignProductOfCaption(std::string_view caption, bool slab) {
  for (const DesignProductInfo& info : kDesignProducts) {
    if (info.Slab == slab && info.Caption == caption) return info.Product;
  }
  return std::nullopt;
}

std::optional<DesignProduct> DesignProductOfMarker(int marker, bool slab) {
  for (const DesignProductInfo& info : kDesignProducts) {
    if (info.Slab == slab && info.Marker == marker) return info.Product;
  }
  return std::nullopt;
}

std::optional<BeamProduct> BeamProductOf(DesignProduct product) {
  switch (product) {
    case DesignProduct::GLT: return BeamProduct::GLT;
    case DesignProduct::RAV: return BeamProduct::RAV;
    case DesignProduct::BLC: return BeamProduct::BLC;
    case DesignProduct::GRDII: return BeamProduct::GRDII;
    default: return std::nullopt;
  }
}

DesignProduct DesignProductOf(BeamProduct product) {
  switch (product) {
    case BeamProduct::GLT: return DesignProduct::GLT;
    case BeamProduct::RAV: return DesignProduct::RAV;
    case BeamProduct::BLC: return DesignProduct::BLC;
    case BeamProduct::GRDII: return DesignProduct::GRDII;
  }
  return DesignProduct::GLT;
}

}  // namespace calc
