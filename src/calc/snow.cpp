#include "calc/snow.h"

namespace calc {

double SnowLoadAtAltitude(double altitude) {
  const double ratio = altitude / 350.0;
  const double s0 = 0.4 * (1.0 + ratio * ratio);
  return s0 < kMinimumSnowLoad ? kMinimumSnowLoad : s0;
}

std::optional<double> RoofShapeCoefficient(RoofForm form, double pitch) {
  switch (form) {
    case RoofForm::Gable:
      // Drifting on the leeward side raises the load up to 30°, steeper
      // roofs shed the snow.
      if (pitch <= 15) return 0.8;
      if (pitch <= 30) return 0.8 + 0.2 * (pitch - 15) / 15;
      if (pitch < 60) return (60 - pitch) / 30;
      return 0.0;
    case RoofForm::MonoPitch:
      if (pitch <= 30) return 0.8;
      if (pitch < 60) return 0.8 * (60 - pitch) / 30;
      return 0.0;
    case RoofForm::Other: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace calc
