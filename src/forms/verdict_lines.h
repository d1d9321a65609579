// The two lines a check shows its verdict in: the headline ("Nachweis erfüllt" /
// "Nachweis nicht erfüllt") and, only when the check fails, what fails.  The design
// results, T-section and post windows lay the two labels out themselves.
#pragma once

#include "calc/verdict.h"
#include "forms/controls.h"

namespace forms {

void showVerdict(Label* headline, Label* failures, const calc::Verdict& v);
// Empties both lines and hides them.
void hideVerdict(Label* headline, Label* failures);

}  // namespace forms
