#include "calc/beam_products.h"

namespace calc {

const BeamProductInfo& BeamProductData(BeamProduct product) {
  for (const auto& info : kBeamProducts) {
    if (info.Product == product) return info;
  }
  return kBeamProducts[0];
}

std::string_view HeightLimitWarning(BeamProduct product, double notchDepth, double designHeightRow1) {
  const BeamProductInfo& info = BeamProductData(product);
  if (!info.HeightLimit) return {};
  const double height = (info.LimitCountsNotch ? notchDepth : 0.0) + designHeightRow1;
  return height > *info.HeightLimit ? info.LimitWarning : std::string_view{};
}

bool OptimiseEnabled(const RowArray& heightsGLT, const RowArray& heightsRAV, const RowArray& heightsBLC,
                     const RowArray& heightsGRDII) {
  return heightsGLT[1] * heightsRAV[1] * heightsBLC[1] * heightsGRDII[1] > 0;
}

}  // namespace calc
