#include "calc/creep.h"

namespace calc {

double CreepNumber(CreepNumberOption option) {
  switch (option) {
    case CreepNumberOption::ProtectedDry: return 0.5;
    case CreepNumberOption::ProtectedWet: return 1.0;
    case CreepNumberOption::OtherDry: return 2.0;
    case CreepNumberOption::OtherWet: return 2.0;
  }
  return 0.5;
}

CreepResult ComputeCreepFactor(const CreepInput& in) {
  CreepResult r;
  r.CreepNumber = CreepNumber(in.Option);
  if (in.Mode == CreepShareMode::Estimated) {
    r.Share = in.EstimatedSharePercent / 100.0;
  } else {
    // Only a third of a live load in living space acts permanently.
    const double live = in.LiveLoadInLivingSpace ? in.LiveLoad / 3.0 : in.LiveLoad;
    r.CreepEffectiveLoad = in.SelfWeight + in.SuperimposedLoad + live;
    // Snow lying long enough to creep: half of what exceeds 0.9 kN/m.
    if (in.SnowLoad > 0.9) r.CreepEffectiveLoad += 0.5 * (in.SnowLoad - 0.9);
    if (in.UniformLoad == 0) return r;
    r.Share = r.CreepEffectiveLoad / in.UniformLoad;
    r.SharePercent = 100.0 * *r.Share;
  }
  r.Factor = 1.0 + r.CreepNumber * *r.Share;
  return r;
}

bool LivingSpaceBoxEnabled(double liveLoad) { return liveLoad != 0; }

}  // namespace calc
