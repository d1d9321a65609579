// Tolerances the computation tests share, named after what they compare.
// A test that needs another tolerance names its own after its meaning.
#pragma once

// Values that follow from a few exact operations on the inputs.
inline constexpr double kExact = 1e-9;
// Closed-form values that the method reproduces exactly.
inline constexpr double kTight = 1e-9;
// Values shown rounded to two decimals, compared as the program keeps them.
inline constexpr double kShownTol = 1e-9;
// Stresses quoted to three decimals, N/mm².
inline constexpr double kStressTol = 1e-3;
// Dimensionless factors (k_h, k_b, k_c, ...) quoted to four decimals.
inline constexpr double kFactorTol = 1e-4;
// Heights and widths, mm.
inline constexpr double kHeightTol = 0.01;
// Second moments of area of 1e6 to 1e9 mm4, mm4.
inline constexpr double kInertiaTol = 1.0;
// Stresses quoted to four decimals, N/mm².
inline constexpr double kFineStressTol = 1e-4;
