#include "calc/allowables.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {
// Single-precision 1/9, the exponent of the height factor.
constexpr double kSizeExponent = 0.11111111;
}  // namespace

InputError CheckTilt(const TiltInput& tilt) {
  for (double v : {tilt.TiltMode, tilt.RestraintSpacing, tilt.LeftCantilever, tilt.RightCantilever}) {
    if (!std::isfinite(v)) return InputError::NonFinite;
  }
  if (tilt.TiltMode != kTiltModeContinuous && !(tilt.RestraintSpacing > 0)) {
    return InputError::RestraintSpacingMissing;
  }
  if (tilt.RestraintSpacing > kLargestRestraintSpacing) return InputError::RestraintSpacingTooLarge;
  return InputError::None;
}

double SizeFactor(double height) {
  if (!(height > 0)) return 1.0;
  return std::min(std::pow(300.0 / height, kSizeExponent), 1.0);
}

double TiltSlenderness(double width, double height, double restraintSpacing) {
  return std::sqrt((height / 1000.0) * restraintSpacing) / (width / 1000.0);
}

double TiltFactor(const TiltInput& tilt, double width, double height) {
  if (tilt.TiltMode == kTiltModeContinuous) return 1.0;
  if (!(height > 0)) return 1.0;
  // A short cantilever with a stocky section needs no restraint.
  if (tilt.LeftCantilever + tilt.RightCantilever > 0) {
    const double lk = tilt.LeftCantilever > tilt.RightCantilever ? tilt.LeftCantilever : tilt.RightCantilever;
    if (2000.0 * lk <= 100.0 * width * width / height) return 1.0;
  }
  if (tilt.RestraintSpacing <= 0) return 1.0;
  if (!(width > 0)) return 0.0;
  const double lambda = TiltSlenderness(width, height, tilt.RestraintSpacing);
  if (lambda <= 10) return 1.0;
  if (lambda <= 20) return 1.5 - 0.05 * lambda;  // linear transition
  return 200.0 / (lambda * lambda);              // elastic lateral buckling
}

RowAllowables UpdateAllowables(const AllowablesInput& in, double width, double height) {
  RowAllowables r;
  r.SizeFactor = SizeFactor(height);
  r.TiltFactor = TiltFactor(in.Tilt, width, height);
  // Both factors reduce the same bending strength; the smaller one governs.
  const double combined = in.MoistureFactor * in.DurationFactor * std::min(r.SizeFactor, r.TiltFactor);
  r.AllowableBendingStress = combined * in.AllowableBending;
  r.AllowableShearStress = in.AllowableShear * in.DurationFactor * in.MoistureFactor;
  return r;
}

}  // namespace calc
