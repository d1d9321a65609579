#include "calc/cost.h"

#include <cmath>

namespace calc {

namespace {

constexpr std::array<BeamProduct, 4> kOrder{BeamProduct::GLT, BeamProduct::RAV, BeamProduct::BLC, BeamProduct::GRDII};

CostError Validate(const CostInput& in) {
  if (!std::isfinite(in.NotchDepth)) return CostError::NonFinite;
  for (const CostProductInput& p : in.Products) {
    if (!p.Checked) continue;
    if (!std::isfinite(p.Price)) return CostError::NonFinite;
    for (int i = 1; i <= kMaxWidthRows; ++i) {
      if (!std::isfinite(p.Heights[i])) return CostError::NonFinite;
    }
  }
  for (const CostProductInput& p : in.Products) {
    if (p.Checked && !(p.Price > 0)) return CostError::PriceNotPositive;
  }
  if (in.NotchDepth < 0) return CostError::NotchDepthNegative;
  return CostError::None;
}

}  // namespace

std::string_view CostErrorMessage(CostError error) {
  switch (error) {
    case CostError::None: return "";
    case CostError::NonFinite: return InputErrorMessage(InputError::NonFinite);
    case CostError::PriceNotPositive: return "Die Preise müssen grösser als 0 sein!";
    case CostError::NotchDepthNegative: return InputErrorMessage(InputError::NotchDepthNegative);
  }
  return "";
}

std::string_view CostProductCode(BeamProduct product) {
  switch (product) {
    case BeamProduct::GLT: return "GLT";
    case BeamProduct::RAV: return "RAV";
    case BeamProduct::BLC: return "BLC";
    case BeamProduct::GRDII: return "SLD";
  }
  return "";
}

bool WithinHeightLimit(BeamProduct product, double notchDepth, double height) {
  const BeamProductInfo& info = BeamProductData(product);
  if (!info.HeightLimit) return true;
  return (info.LimitCountsNotch ? notchDepth : 0.0) + height <= *info.HeightLimit;
}

CostResult OptimiseCost(const CostInput& in) {
  CostResult r;
  r.Error = Validate(in);
  if (r.Error != CostError::None) return r;
  for (BeamProduct product : kOrder) {
    const CostProductInput& p = in.Products[static_cast<int>(product)];
    if (!p.Checked) continue;
    for (int i = 1; i <= kMaxWidthRows; ++i) {
      const double h = p.Heights[i];
      if (!(h > 0) || !WithinHeightLimit(product, in.NotchDepth, h)) continue;
      const double cost = p.Price * h / 1000.0;
      // Strictly cheaper: on a tie the product that came first stays.
      std::optional<CostChoice>& best = r.Rows[i];
      if (!best || cost < best->CostFigure) best = CostChoice{product, h, cost};
    }
  }
  return r;
}

CostInput CostInputFromModel(const model::DesignModel& m, const std::array<bool, 4>& checked,
                             const std::array<double, 4>& prices, double notchDepth) {
  CostInput in;
  const std::array<const std::array<double, 8>*, 4> heights{&m.HeightsGLT, &m.HeightsRAV, &m.HeightsBLC,
                                                            &m.HeightsGRDII};
  for (int k = 0; k < 4; ++k) {
    in.Products[k].Checked = checked[k];
    in.Products[k].Price = prices[k];
    in.Products[k].Heights = *heights[k];
  }
  in.NotchDepth = notchDepth;
  return in;
}

}  // namespace calc
