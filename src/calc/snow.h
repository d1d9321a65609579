// Snow load on the ground from the altitude of the site, and the roof
// shape coefficient that turns it into the snow load on the roof.
#pragma once

#include <optional>

#include "model/member_codes.h"

namespace calc {

// Smallest snow load on the ground, kN/m2.
inline constexpr double kMinimumSnowLoad = 0.9;

// s0 = 0.4 × (1 + (h / 350)²) kN/m2 for the altitude h in m above sea
// level, at least 0.9 kN/m2.
double SnowLoadAtAltitude(double altitude);

// Roof forms of the "Dachform" frame.
using RoofForm = model::RoofForm;

// Roof shape coefficient for the pitch alpha in degrees:
//   gable       alpha <= 15: 0.8;  15 < alpha <= 30: 0.8 + 0.2 (alpha - 15) / 15;
//               30 < alpha < 60: (60 - alpha) / 30;  alpha >= 60: 0
//   mono-pitch  alpha <= 30: 0.8;  30 < alpha < 60: 0.8 (60 - alpha) / 30;
//               alpha >= 60: 0
// "Other" roofs take a coefficient typed by the user: empty.
// The window keeps the coefficient rounded to two decimals.
std::optional<double> RoofShapeCoefficient(RoofForm form, double pitch);

}  // namespace calc
