#include "print/diagrams_report.h"

#include <QColor>

#include <string_view>

#include "calc/diagram_geometry.h"
#include "forms/numbers.h"
#include "forms/print_clock.h"
#include "forms/report_frame.h"
#include "print/page_drawing.h"

namespace reports {

namespace {

using forms::print::Document;

// Load case the report shows.
constexpr int kCase = 1;

// Every text below the header is printed at this size.
constexpr double kTextSize = 8;

// Captions right of the drawings.
constexpr double kCaptionX = 10000;

// Loads drawing: the uniform load's value right of the member, the reaction and the
// support moment under each support.
constexpr double kUniformTextX = 9850;
constexpr double kUniformTextY = 4250;
constexpr double kSupportTextLeft = 150;
constexpr double kReactionY = 4550;
constexpr double kSupportMomentY = 4750;

// Dimension line of the field lengths above the loads drawing, with a tick (a vertical
// line and a slash) at both ends of the member and at every support.
constexpr double kDimensionY = 2900;
constexpr double kTickTop = 2700;
constexpr double kTickBottom = 3100;
constexpr double kSlashTop = 2800;
constexpr double kSlashBottom = 3000;
constexpr double kSlashHalfWidth = 50;
constexpr double kLengthTextY = 3000;
constexpr double kLengthTextLeft = 280;             // left of a field's centre
constexpr double kRightCantileverLengthLeft = 250;  // likewise, for the right cantilever

// Shear drawing: the shear left of each support and the shear right of it.
constexpr double kShearLeftTextLeft = 380;
constexpr double kShearLeftY = 7550;
constexpr double kShearRightTextLeft = 100;
constexpr double kShearRightY = 7750;

// Moment drawing: per field the smallest moment above the axis, the largest below it,
// and the deflection value further down.
constexpr double kFieldTextLeft = 320;  // left of a field's centre
constexpr double kMinMomentY = 10130;
constexpr double kMaxMomentY = 10550;
constexpr double kDeflectionY = 11500;

// The footer.
constexpr double kFooterX = 680;
constexpr double kFooterY = 14000;
constexpr int kDateColumn = 110;

QString text(const std::string& s) { return QString::fromStdString(s); }
QString number(double value, std::string_view pattern) { return forms::formatNumber(value, pattern); }

void textAt(Document& doc, double x, double y, const QString& s) { doc.moveTo(x, y).write(s); }

bool isRightCantilever(const model::DesignModel& m, int code) { return code == m.SpanCount + 1 && code > 0; }

void drawLoads(Document& doc, const model::DesignModel& one) {
  const calc::DiagramLayout layout = calc::GraphicsPageLoadsLayout();
  const calc::MemberScale scale = calc::ComputeMemberScale(one, layout);
  DrawShapes(doc, calc::SupportShapes(one, layout));
  DrawShapes(doc, calc::LoadShapes(one, layout));
  if (one.UniformLoad[kCase] > 0) {
    const QString unit = QStringLiteral(" ") + QString::fromLatin1(model::LoadUnitText(one));
    textAt(doc, kUniformTextX, kUniformTextY,
           QStringLiteral("q = ") + number(one.UniformLoad[kCase] / one.UnitFactor, "###0.00") + unit +
               QStringLiteral("/m1"));
  }
  // Reactions and support moments are printed in kN and kNm whatever the load unit.
  for (int j = 1; j <= scale.SupportCount; ++j) {
    const double x = scale.SupportX[static_cast<std::size_t>(j)] - kSupportTextLeft;
    textAt(doc, x, kReactionY, number(one.SupportReaction[j][kCase], "#0.00"));
    textAt(doc, x, kSupportMomentY, number(one.SupportMoment[j][kCase], "#0.00"));
  }
  textAt(doc, kCaptionX, kReactionY, QStringLiteral("Reaktion"));
  textAt(doc, kCaptionX, kSupportMomentY, QStringLiteral("Stützmom"));
}

void drawDimensionLine(Document& doc, const model::DesignModel& one) {
  const calc::DiagramLayout layout = calc::GraphicsPageLoadsLayout();
  const calc::MemberScale scale = calc::ComputeMemberScale(one, layout);
  if (!scale.Drawable) return;
  doc.drawLine(layout.MemberStartX, kDimensionY, layout.MemberEndX, kDimensionY, Qt::black);
  const auto tick = [&doc](double x) {
    doc.drawLine(x, kTickTop, x, kTickBottom, Qt::black);
    doc.drawLine(x + kSlashHalfWidth, kSlashTop, x - kSlashHalfWidth, kSlashBottom, Qt::black);
  };
  tick(layout.MemberStartX);
  for (int j = 1; j <= scale.SupportCount; ++j) tick(scale.SupportX[static_cast<std::size_t>(j)]);
  tick(layout.MemberEndX);
  for (const calc::DiagramField& field : scale.Fields) {
    const double left = isRightCantilever(one, field.SpanCode) ? kRightCantileverLengthLeft : kLengthTextLeft;
    textAt(doc, (field.StartX + field.EndX) / 2 - left, kLengthTextY, number(field.Length, "#0.00"));
  }
}

void drawShear(Document& doc, const model::DesignModel& one) {
  const calc::DiagramLayout layout = calc::GraphicsPageShearLayout();
  const calc::MemberScale scale = calc::ComputeMemberScale(one, layout);
  DrawShapes(doc, calc::SupportShapes(one, layout));
  DrawCurve(doc, calc::ComputeShearDiagram(one, layout));
  for (int j = 1; j <= scale.SupportCount; ++j) {
    const double x = scale.SupportX[static_cast<std::size_t>(j)];
    textAt(doc, x - kShearLeftTextLeft, kShearLeftY, number(one.ShearLeft[j][kCase], "#0.00"));
    textAt(doc, x - kShearRightTextLeft, kShearRightY, number(one.ShearRight[j][kCase], "#0.00"));
  }
  textAt(doc, kCaptionX, kShearLeftY, QStringLiteral(" Querkraft Li"));
  textAt(doc, kCaptionX, kShearRightY, QStringLiteral(" Querkraft Re"));
}

// The extremes of one field as printed: moments with one decimal, on the right
// cantilever (usually short, with small moments) with two.
struct FieldTexts {
  QString MinMoment;
  QString MaxMoment;
  QString Deflection;
};

FieldTexts fieldTexts(const model::DesignModel& one, int code) {
  const int c = kCase;
  const auto moment = [&](double value, double at, std::string_view pattern) {
    return number(value, pattern) + QStringLiteral("  ") + number(at, "#0.00");
  };
  if (code == 0 || isRightCantilever(one, code)) {
    const int side = code == 0 ? 1 : 2;
    const std::string_view pattern = side == 1 ? "#0.0" : "#0.00";
    return {moment(one.CantileverMinMoment[side][c], one.CantileverMinMomentAt[side][c], pattern),
            moment(one.CantileverMaxMoment[side][c], one.CantileverMaxMomentAt[side][c], pattern),
            number(one.CantileverDeflectionEJ[side][c], "#0.000")};
  }
  return {moment(one.SpanMinMoment[code][c], one.SpanMinMomentAt[code][c], "#0.0"),
          moment(one.SpanMaxMoment[code][c], one.SpanMaxMomentAt[code][c], "#0.0"),
          number(one.SpanDeflectionEJ[code][c], "#0.000")};
}

void drawMoments(Document& doc, const model::DesignModel& one) {
  const calc::DiagramLayout layout = calc::GraphicsPageMomentLayout();
  const calc::MemberScale scale = calc::ComputeMemberScale(one, layout);
  DrawShapes(doc, calc::SupportShapes(one, layout));
  DrawCurve(doc, calc::ComputeMomentDiagram(one, layout));
  for (const calc::DiagramField& field : scale.Fields) {
    const FieldTexts t = fieldTexts(one, field.SpanCode);
    const double x = (field.StartX + field.EndX) / 2 - kFieldTextLeft;
    textAt(doc, x, kMinMomentY, t.MinMoment);
    textAt(doc, x, kMaxMomentY, t.MaxMoment);
    textAt(doc, x, kDeflectionY, t.Deflection);
  }
  textAt(doc, kCaptionX, kMinMomentY, QStringLiteral("Mmin/Lage"));
  textAt(doc, kCaptionX, kMaxMomentY, QStringLiteral("Mmax/Lage"));
  textAt(doc, kCaptionX, kDeflectionY, QStringLiteral("DEJ"));
}

}  // namespace

void WriteDiagramsReport(Document& doc, const model::DesignModel& m, const QDateTime& printedAt) {
  if (!doc.pages().back().items().empty()) doc.newPage();
  doc.moveTo(0, 0);

  doc.setColourMode(true).setFont(forms::print::Font{}).setTextColour(Qt::black);
  forms::print::writeReportTitle(doc, QStringLiteral("Grafische Anzeige"));
  forms::print::writeReportProject(doc, text(m.ProjectTitle), text(m.Remark1), text(m.Remark2));
  doc.emptyLines(2).setFontSize(kTextSize);

  const model::DesignModel one = LoadCaseOne(m);
  drawLoads(doc, one);
  drawDimensionLine(doc, one);
  drawShear(doc, one);
  drawMoments(doc, one);

  doc.moveTo(kFooterX, kFooterY).emptyLines(2);
  forms::print::writeDisclaimer(doc);
  forms::print::writePrintDate(doc, kDateColumn, forms::print::printDateText(printedAt));
}

Document DiagramsReport(const model::DesignModel& m, const forms::print::FontMetrics& metrics,
                        const QDateTime& printedAt) {
  Document doc(metrics);
  WriteDiagramsReport(doc, m, printedAt);
  doc.endDocument();
  return doc;
}

}  // namespace reports
