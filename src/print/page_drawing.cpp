#include "print/page_drawing.h"

#include <QColor>

namespace reports {

namespace {

QColor colour(calc::Rgb c) { return QColor(c.Red, c.Green, c.Blue); }

}  // namespace

void DrawShapes(forms::print::Document& doc, const std::vector<calc::Shape>& shapes) {
  for (const calc::Shape& s : shapes) {
    if (s.Kind == calc::ShapeKind::FilledBox) {
      doc.drawBox(s.X1, s.Y1, s.X2, s.Y2, colour(s.Colour), forms::print::BoxStyle::Filled);
    } else {
      doc.drawLine(s.X1, s.Y1, s.X2, s.Y2, colour(s.Colour));
    }
  }
}

void DrawCurve(forms::print::Document& doc, const calc::CurveDiagram& curve) {
  for (const calc::FieldCurve& field : curve.Fields) DrawShapes(doc, field.Segments);
  DrawShapes(doc, curve.ClosingLines);
}

model::DesignModel LoadCaseOne(const model::DesignModel& m) {
  model::DesignModel one = m;
  one.ActiveLoadCase = 1;
  return one;
}

}  // namespace reports
