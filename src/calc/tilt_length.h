// The question of the coefficients window about the tilt length of
// cantilevered members: with a roughly constant moment along a cantilever
// the length between lateral restraints is twice the cantilever length.
#pragma once

#include <string_view>

#include "calc/design_actions.h"

namespace calc {

inline constexpr std::string_view kTiltLengthQuestion =
    "Bei auskragenden Trägern mit näherungsweise konstantem Biegemoment ist die "
    "Kipplänge 2 mal die Kragarmlänge! Wollen Sie die Eingabe ändern?";

// Ask when a beam or rafter has a cantilever and its compression edge is
// taken as held throughout (TiltMode 1).  Slabs are never asked.
bool AskForTiltLength(MemberKind kind, double tiltMode, double leftCantilever, double rightCantilever);

// Restraint spacing proposed on "Yes": twice the longer cantilever (the
// right one when both are equal), in m.
double ProposedRestraintSpacing(double leftCantilever, double rightCantilever);

}  // namespace calc
