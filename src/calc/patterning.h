// The texts with which windows and reports tell that live load and snow are
// placed field by field (model/load_patterning.h), from the last analysis
// of the active load case.
#pragma once

#include <string>
#include <vector>

#include "model/design_model.h"

namespace calc {

// Whether the last analysis of the active load case placed the variable
// load field by field.
bool Patterned(const model::DesignModel& m);

// The reaction a post under support i carries: the largest over the
// arrangements with patterning (every field loaded is not the worst case
// then), the reaction of the one arrangement without.
double PostReaction(const model::DesignModel& m, int support);

// "Lastanordnung: feldweise (N Anordnungen)", or "" without patterning.
std::string ArrangementLine(const model::DesignModel& m);

// One line per support whose smallest reaction is negative:
// "Abheben am Auflager n: min. Reaktion -0.50 kN" (reactions are shown in kN).
std::vector<std::string> UpliftLines(const model::DesignModel& m);

}  // namespace calc
