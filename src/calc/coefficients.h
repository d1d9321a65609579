// The choices of the coefficients window ("Beiwerte") and the coefficients
// they stand for: the load duration coefficient Cd and the timber moisture
// coefficient Cw, which multiply the allowable stresses.
#pragma once

#include <optional>

namespace calc {

// Frame "Lastdauerbeiwert Cd".
enum class DurationChoice {
  LongTermOnly,       // "Nur langfristige Lasten": Cd = 1
  LongAndShortTerm,   // "Lang- und kurzfristige Lasten": Cd = 1.25
  LongTermAndImpact,  // "Langfristige und stossartige Lasten": Cd = 1.4
};

// Frame "Holzfeuchtebeiwert Cw".
enum class MoistureChoice {
  Protected,        // "Vor Witterung geschützt": Cw = 1
  Weathered,        // "bewitterte Bauteile": Cw = 0.8
  WetOrUnderWater,  // "Feucht oder unter Wasser": Cw = 0.6
};

double DurationFactorOf(DurationChoice choice);
double MoistureFactorOf(MoistureChoice choice);

// The choice whose coefficient equals the factor exactly; empty for any
// other factor (one typed in the design results window, say), for which the
// window selects no option.
std::optional<DurationChoice> DurationChoiceOf(double durationFactor);
std::optional<MoistureChoice> MoistureChoiceOf(double moistureFactor);

}  // namespace calc
