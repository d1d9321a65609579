// What the internal forces and diagrams pages share: the drawings of
// calc/diagram_geometry.h put on a page, and the model as those pages read it.
#pragma once

#include <vector>

#include "calc/diagram_geometry.h"
#include "forms/print_page.h"
#include "model/design_model.h"

namespace reports {

// Lines as lines, filled boxes as filled boxes, in their colours and in the order
// given. Like every drawing they leave the print position at the end of the last one.
void DrawShapes(forms::print::Document& doc, const std::vector<calc::Shape>& shapes);

// A curve field by field, left to right, then its closing lines (shear).
void DrawCurve(forms::print::Document& doc, const calc::CurveDiagram& curve);

// The model with load case 1 active: the printed pages show load case 1 whatever case
// the user last chose, without changing the model they were given.
model::DesignModel LoadCaseOne(const model::DesignModel& m);

}  // namespace reports
