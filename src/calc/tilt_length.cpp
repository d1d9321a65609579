#include "calc/tilt_length.h"

#include "calc/allowables.h"

namespace calc {

bool AskForTiltLength(MemberKind kind, double tiltMode, double leftCantilever, double rightCantilever) {
  return (kind == MemberKind::Beam || kind == MemberKind::Rafter) && tiltMode == kTiltModeContinuous &&
         leftCantilever + rightCantilever > 0;
}

double ProposedRestraintSpacing(double leftCantilever, double rightCantilever) {
  return 2.0 * (leftCantilever > rightCantilever ? leftCantilever : rightCantilever);
}

}  // namespace calc
