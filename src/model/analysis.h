// The beam analysis of the design model's active load case: the member and
// its loads go to model::Analyse (model/beam_analysis.h), and the result
// goes into the result tables of that load case, which the windows, the
// design and the reports read.  Nothing the user entered is changed.
#pragma once

#include "model/beam_analysis.h"
#include "model/design_model.h"

namespace model {

// The member and the loads of the active load case.
AnalysisInput AnalysisInputOf(const DesignModel& m);

// The linear results of the last analysis of the active load case, as its
// tables hold them.
SupportActions SupportActionsOf(const DesignModel& m);

// Writes a result into the tables of the active load case: every support,
// span and cantilever value (0 for a side without a cantilever) and the
// envelope.  The other load case keeps its results.
void StoreAnalysis(DesignModel& m, const AnalysisResult& result);

// Analyses the active load case and stores its result.
void RunAnalysis(DesignModel& m);

// The section forces of field `code` of the active load case, from the
// support moments of its last analysis.
FieldForces FieldForcesOf(const DesignModel& m, int code);

// Shear (kN) and moment (kNm) at x on cantilever side 1 (x from the free end)
// or 2 (x from the support), from its loads and the uniform load.  A side
// other than 1 or 2 gives 0.
double CantileverShearAt(const DesignModel& m, int side, double x);
double CantileverMomentAt(const DesignModel& m, int side, double x);

// Shear (kN) and moment (kNm) at x (m from the left support) in a span.
double SpanShearAt(const DesignModel& m, int span, double x);
double SpanMomentAt(const DesignModel& m, int span, double x);

}  // namespace model
