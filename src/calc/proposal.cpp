#include "calc/proposal.h"

#include <algorithm>
#include <cmath>

#include "calc/rounding.h"

namespace calc {

ProposalResult CheckProposal(const ProposalInput& in) {
  ProposalResult r;
  for (double v : {in.Width, in.Height, in.NotchAllowance, in.AllowableBending, in.EModulus, in.AllowableShear,
                   in.DurationFactor, in.MoistureFactor, in.Tilt.TiltMode, in.Tilt.RestraintSpacing,
                   in.Tilt.LeftCantilever, in.Tilt.RightCantilever}) {
    if (!std::isfinite(v)) {
      r.Error = InputError::NonFinite;
      return r;
    }
  }
  if (!(in.Width > 0)) {
    r.Error = InputError::WidthNotPositive;
    return r;
  }
  // The notch at the supports weakens the section there: stresses and the
  // height factor use the net height, the deflection the full height.
  const double netHeight = in.Height - in.NotchAllowance;
  if (!(netHeight > 0)) {
    r.Error = InputError::NetHeightNotPositive;
    return r;
  }
  r.Error = ValidateActions(in.Actions);
  if (r.Error != InputError::None) return r;
  r.NetHeight = netHeight;

  const GoverningDeflection g = ComputeGoverningDeflection(in.Actions);
  r.DesignDEJ = g.DesignDEJ;
  r.DeflectionLength = g.DeflectionLength;

  // The factors as the window shows them ("#0.00"); k is built from these.
  r.SizeFactor = std::min(RoundToDecimals(SizeFactor(netHeight), 2), 1.0);
  r.TiltFactor = RoundToDecimals(TiltFactor(in.Tilt, in.Width, netHeight), 2);
  r.CombinedFactor = std::min(r.SizeFactor, r.TiltFactor) * in.DurationFactor * in.MoistureFactor;

  r.FactorsZero = r.CombinedFactor == 0;
  r.BaseValuesZero = in.AllowableBending * in.EModulus * in.AllowableShear == 0;
  if (r.FactorsZero || r.BaseValuesZero) return r;

  r.StressesComputed = true;
  r.AllowableBendingStress = r.CombinedFactor * in.AllowableBending;
  r.AllowableShearStress = in.AllowableShear * in.DurationFactor * in.MoistureFactor;
  r.DesignMoment = ProposalDesignMoment(in.Actions);
  r.DesignShear = DesignShearFromEnvelope(in.Actions);
  const double inertia = in.Width * std::pow(in.Height, 3) / 12.0;  // full height
  r.DeflectionRatio = DeflectionRatio(r.DesignDEJ, r.DeflectionLength, in.EModulus, inertia);
  r.BendingStress = BendingStressOf(r.DesignMoment, in.Width, netHeight);
  r.ShearStress = ShearStressOf(r.DesignShear, in.Width, netHeight);
  return r;
}

bool ManualBaseValuesMissing(double allowableBending, double eModulus, double allowableShear) {
  return allowableBending == 0 || eModulus == 0 || allowableShear == 0;
}

}  // namespace calc
