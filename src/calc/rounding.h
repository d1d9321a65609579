// Rounding rules of the sizing computations.
#pragma once

namespace calc {

// Rounds a required height up to the product's height step:
// step × trunc(x / step), plus one step when that is still below x.
// A height that is already a multiple of the step stays as it is.
// A step of 0 or less has no grid; x is returned unchanged (the sizing
// computations refuse such a step before they get here).
double RoundUpToStep(double x, double step);

// Rounds to the given number of decimals, halves away from zero: the value
// a text box shows with a "#0.00"-like pattern, read back as a number.
double RoundToDecimals(double value, int decimals);

}  // namespace calc
