#include "calc/rounding.h"

#include <cmath>

namespace calc {

double RoundUpToStep(double x, double step) {
  if (!(step > 0)) return x;
  const double down = step * std::trunc(x / step);
  return down < x ? down + step : down;
}

double RoundToDecimals(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

}  // namespace calc
