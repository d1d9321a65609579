#include "calc/coefficients.h"

namespace calc {

double DurationFactorOf(DurationChoice choice) {
  switch (choice) {
    case DurationChoice::LongTermOnly: return 1.0;
    case DurationChoice::LongAndShortTerm: return 1.25;
    case DurationChoice::LongTermAndImpact: return 1.4;
  }
  return 1.0;
}

double MoistureFactorOf(MoistureChoice choice) {
  switch (choice) {
    case MoistureChoice::Protected: return 1.0;
    case MoistureChoice::Weathered: return 0.8;
    case MoistureChoice::WetOrUnderWater: return 0.6;
  }
  return 1.0;
}

std::optional<DurationChoice> DurationChoiceOf(double durationFactor) {
  for (DurationChoice c :
       {DurationChoice::LongTermOnly, DurationChoice::LongAndShortTerm, DurationChoice::LongTermAndImpact}) {
    if (DurationFactorOf(c) == durationFactor) return c;
  }
  return std::nullopt;
}

std::optional<MoistureChoice> MoistureChoiceOf(double moistureFactor) {
  for (MoistureChoice c : {MoistureChoice::Protected, MoistureChoice::Weathered, MoistureChoice::WetOrUnderWater}) {
    if (MoistureFactorOf(c) == moistureFactor) return c;
  }
  return std::nullopt;
}

}  // namespace calc
