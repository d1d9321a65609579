// Beam analysis of the active load case: support actions, section forces,
// extremes and deflection values of a continuous beam of 1 to 8 spans with a
// pinned or fixed end or a cantilever at either end.
//
// The analysis trusts its input: at least one and at most eight spans, span
// lengths and stiffness ratios different from 0, end codes 0..2, at most 50
// loads with a load type of 1..4.  The main window and the batch calculator
// check this before they call RunAnalysis.
#pragma once

#include "model/design_model.h"

namespace model {

// The one entry point: solves the beam of ActiveLoadCase and fills every
// result table of that load case (support actions, extremes, DEJ values and
// the envelope).  Cantilever end codes read 0 afterwards.
void RunAnalysis(DesignModel& m);

// The support moments from the equations of the supports, solved directly,
// then SupportRotation, ShearLeft, ShearRight, SupportReaction and
// CantileverMoment.
void SolveContinuousBeam(DesignModel& m);

// Shear (kN) and moment (kNm) at x on cantilever side 1 (x from the free end)
// or 2 (x from the support), from its loads and the uniform load.  A side
// other than 1 or 2 gives 0.
double CantileverShearAt(const DesignModel& m, int side, double x);
double CantileverMomentAt(const DesignModel& m, int side, double x);

// Shear (kN) and moment (kNm) at x (m from the left support) in a span.
double SpanShearAt(const DesignModel& m, int span, double x);
double SpanMomentAt(const DesignModel& m, int span, double x);

// Extreme moments and shears with their positions, exact for loads of any
// sign (see model/field_forces.h).
void FindSpanExtremes(DesignModel& m);
void FindCantileverExtremes(DesignModel& m, int side);

// Deflection x EJ (kNm3, downward positive) at mid-span, and at the free end
// of cantilever side 1 or 2 (0 for another side).
double SpanDEJ(const DesignModel& m, int span);
double CantileverDEJ(const DesignModel& m, int side);

// The six envelope values of the active load case.
void ComputeEnvelope(DesignModel& m);

}  // namespace model
