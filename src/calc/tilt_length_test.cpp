#include "calc/tilt_length.h"

#include <gtest/gtest.h>

#include "calc/allowables.h"

namespace {

using calc::MemberKind;

TEST(AskForTiltLength, CantileveredBeamsAndRaftersHeldThroughout) {
  struct Case {
    MemberKind kind;
    double tiltMode;
    double left;
    double right;
    bool ask;
  };
  const Case cases[] = {
      {MemberKind::Beam, calc::kTiltModeContinuous, 1.5, 2.0, true},
      {MemberKind::Rafter, calc::kTiltModeContinuous, 0.0, 1.0, true},
      {MemberKind::Slab, calc::kTiltModeContinuous, 1.5, 2.0, false},
      {MemberKind::Beam, calc::kTiltModeRestraints, 1.5, 2.0, false},
      {MemberKind::Beam, calc::kTiltModeContinuous, 0.0, 0.0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calc::AskForTiltLength(c.kind, c.tiltMode, c.left, c.right), c.ask)
        << static_cast<int>(c.kind) << " " << c.tiltMode << " " << c.left << " " << c.right;
  }
}

TEST(ProposedRestraintSpacing, TwiceTheLongerCantilever) {
  EXPECT_NEAR(calc::ProposedRestraintSpacing(1.5, 2.0), 4.0, 1e-12);
  EXPECT_NEAR(calc::ProposedRestraintSpacing(2.5, 2.0), 5.0, 1e-12);
  EXPECT_NEAR(calc::ProposedRestraintSpacing(1.5, 1.5), 3.0, 1e-12);
}

}  // namespace
