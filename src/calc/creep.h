// Creep factor: the multiplier on deflection values for the long-term
// deflection, 1 + phi × psi, with the creep number phi from the member's
// exposure and moisture when built in, and psi the share of the loads
// that act permanently (creep-effective).
//
// Loads in kN/m as stored in the design model.
#pragma once

#include <optional>

namespace calc {

// The four options of the "Kriechzahl" frame.
enum class CreepNumberOption {
  ProtectedDry = 1,  // "Vor Witterung geschützte Bauteile", "trocken": 0.5
  ProtectedWet = 2,  // protected, "angetrocknet und feucht": 1.0
  OtherDry = 3,      // "Uebrige Bauteile", "trocken": 2.0
  OtherWet = 4,      // other members, "angetrocknet und feucht": 2.0
};

double CreepNumber(CreepNumberOption option);

enum class CreepShareMode {
  Automatic,  // from the uniform load components
  Estimated,  // "Schätzung generell": a share in % typed by the user
};

struct CreepInput {
  CreepNumberOption Option = CreepNumberOption::ProtectedDry;
  CreepShareMode Mode = CreepShareMode::Automatic;
  bool LiveLoadInLivingSpace = true;  // "Nutzlast in Wohnraum"
  double LiveLoad = 0;
  double SelfWeight = 0;
  double SuperimposedLoad = 0;
  double SnowLoad = 0;
  double UniformLoad = 0;
  double EstimatedSharePercent = 0;  // used in Estimated mode
};

struct CreepResult {
  double CreepNumber = 0;              // phi
  double CreepEffectiveLoad = 0;       // F_phi in kN/m (automatic mode)
  std::optional<double> Share;         // psi; empty when it cannot be formed
  std::optional<double> SharePercent;  // 100 psi, shown "#0.00" (automatic mode)
  std::optional<double> Factor;        // 1 + phi psi, shown "#0.00"
};

// Automatic share: F_phi = self weight + superimposed load + live load
// (a third of it in living space) + half the snow load above 0.9 kN/m;
// psi = F_phi / uniform load.  A uniform load of 0 gives no share: Share,
// SharePercent and Factor stay empty (the window leaves "Kriechen" as is).
CreepResult ComputeCreepFactor(const CreepInput& in);

// "Nutzlast in Wohnraum" can be ticked only when there is a live load.
bool LivingSpaceBoxEnabled(double liveLoad);

}  // namespace calc
