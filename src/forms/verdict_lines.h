// The two lines a check shows its verdict in: the headline ("Nachweis erfüllt" /
// "Nachweis nicht erfüllt") and, only when the check fails, what fails.  The design
// results, T-section and post windows lay the two labels out themselves.
#pragma once

#include "calc/verdict.h"
#include "forms/controls.h"

namespace forms {

// Gives the two lines their look (the headline bold, what fails in the
// warning colour) and hides them until there is a verdict.
void setUpVerdict(Label* headline, Label* failures);

void showVerdict(Label* headline, Label* failures, const calc::Verdict& v);
// Empties both lines and hides them.
void hideVerdict(Label* headline, Label* failures);

}  // namespace forms
