#include "calc/rounding.h"

#include <array>
#include <cmath>
#include <string_view>

#include "calc/number_text.h"

namespace calc {

double RoundUpToStep(double x, double step) {
  if (!(step > 0)) return x;
  const double down = step * std::trunc(x / step);
  return down < x ? down + step : down;
}

double RoundToDecimals(double value, int decimals) {
  // Rounded on its decimal value, as the boxes write it: 1.005 is stored a
  // hair below 1.005, so round(100.49999...) / 100 would give 1.00 where the
  // box shows "1.01".
  static constexpr std::array<std::string_view, 4> kPatterns{"#0", "#0.0", "#0.00", "#0.000"};
  if (std::isfinite(value) && decimals >= 0 && decimals < static_cast<int>(kPatterns.size()))
    return calc::leadingNumber(calc::formatNumber(value, kPatterns[static_cast<std::size_t>(decimals)]));
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

}  // namespace calc
