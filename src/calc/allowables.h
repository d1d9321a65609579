// Allowable stresses of a rectangular timber section: the height factor,
// the lateral stability (tilt) factor and the allowable bending and shear
// stresses after the load-duration and moisture coefficients.
//
// Units: widths and heights in mm, restraint spacing and cantilever
// lengths in m, stresses in N/mm2.
#pragma once

#include "calc/design_actions.h"

namespace calc {

// TiltMode values: compression edge held throughout, or held by lateral
// restraints at RestraintSpacing.
inline constexpr double kTiltModeContinuous = 1.0;
inline constexpr double kTiltModeRestraints = 0.1;

struct TiltInput {
  double TiltMode = kTiltModeContinuous;
  double RestraintSpacing = 0;  // m; needed above 0 with restraints (CheckTilt)
  double LeftCantilever = 0;    // m; 0 = none
  double RightCantilever = 0;   // m; 0 = none
};

// The lateral restraint settings the sizing accepts: NonFinite for a value
// that is not a number, RestraintSpacingMissing for lateral restraints
// ("Kipphalterung", any TiltMode but kTiltModeContinuous) without a spacing
// above 0 (an empty box), RestraintSpacingTooLarge for a spacing above
// kLargestRestraintSpacing.  With the compression edge held throughout the
// spacing is not used.
InputError CheckTilt(const TiltInput& tilt);

// Height factor c_h = (300 / h)^(1/9), never above 1: deep sections have a
// lower bending strength.  h of 0 or less is the limit of the formula, 1.
double SizeFactor(double height);

// Slenderness of the compression edge between restraints:
// lambda_D = sqrt((h / 1000) × RestraintSpacing) / (b / 1000).
double TiltSlenderness(double width, double height, double restraintSpacing);

// Lateral stability factor kappa_D:
//   1 when the compression edge is held throughout (TiltMode 1);
//   1 on a cantilevered member when 2000 × l_k <= 100 × b² / h, l_k the
//     longer cantilever (the left one only when strictly longer);
//   1 when lambda_D <= 10 (or, for a spacing CheckTilt refuses, 0 or less);
//   1.5 - 0.05 lambda_D for 10 < lambda_D <= 20, 200 / lambda_D² above.
// At the limits: h of 0 or less gives 1, b of 0 or less (with a spacing
// that needs checking) gives 0.
double TiltFactor(const TiltInput& tilt, double width, double height);

// Coefficients and base values that turn the two factors into allowables.
struct AllowablesInput {
  double AllowableBending = 0;  // sigma of the product, N/mm2
  double AllowableShear = 0;    // tau of the product, N/mm2
  double DurationFactor = 1;    // Cd
  double MoistureFactor = 1;    // Cw
  TiltInput Tilt;
};

struct RowAllowables {
  double SizeFactor = 0;              // c_h
  double TiltFactor = 0;              // kappa_D
  double AllowableBendingStress = 0;  // Cw × Cd × min(c_h, kappa_D) × sigma
  double AllowableShearStress = 0;    // tau × Cd × Cw
};

// Allowables of one row of width b and height h (the row's design height).
RowAllowables UpdateAllowables(const AllowablesInput& in, double width, double height);

}  // namespace calc
