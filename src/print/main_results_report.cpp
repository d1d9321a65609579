#include "print/main_results_report.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "forms/numbers.h"
#include "forms/print_clock.h"
#include "forms/report_frame.h"

namespace reports {

namespace {

using forms::print::BoxStyle;
using forms::print::Document;

// Load case the report shows.
constexpr int kCase = 1;

// Markers of the buttons of the design results window.
constexpr int kMarkerGLT = 0;
constexpr int kMarkerRAVorLAY = 1;
constexpr int kMarkerBLCorSlabManual = 2;
constexpr int kMarkerGRDII = 3;
constexpr int kMarkerManual = 4;
constexpr int kMarkerBLX = 5;

// The individual loads listed by name; more are drawn in the sketch but not listed.
constexpr int kListedLoads = 10;

// The sketch, in twips from the top left of the page: the member runs from x 680 to 7760
// (7080 twips for its whole length) with its axis box from y 8380 to 8400.
constexpr double kSketchLeft = 680;
constexpr double kSketchLength = 7080;
constexpr double kSketchRight = kSketchLeft + kSketchLength;
constexpr double kMemberTop = 8380;
constexpr double kMemberBottom = 8400;
constexpr double kSupportWidth = 20;
constexpr double kSupportHeight = 100;
constexpr double kUniformAllY = 8330;    // uniform load over all spans
constexpr double kLoadBaseY = 8270;      // base of the individual loads
constexpr double kPointLoadTopY = 7700;  // top of a point load arrow
constexpr double kTrapezoidMean = 300;   // mean height of a trapezoid

const QColor kUniformAllColour(255, 0, 150);
const QColor kLoadColour(255, 0, 0);

// The footer starts here, whatever the height of the blocks above.
constexpr double kFooterX = 680;
constexpr double kFooterY = 14500;
constexpr int kDateColumn = 90;

// Columns of the span table (labels and lengths at size 9).
constexpr std::array<int, 10> kSpanColumns{6, 15, 25, 35, 45, 55, 65, 75, 85, 95};

QString text(const std::string& s) { return QString::fromStdString(s); }
QString number(double value, std::string_view pattern) { return forms::formatNumber(value, pattern); }
QString plain(double value) { return forms::generalFormat(value); }

// A number as a line printer writes it after a text: a blank in place of the sign of a
// number that is not negative (" 27", "-3").
QString signedNumber(double value) {
  const QString digits = plain(value);
  if (digits.isEmpty()) return {};
  return value < 0 ? digits : QStringLiteral(" ") + digits;
}

// One line of texts at tab columns.
void row(Document& doc, std::initializer_list<std::pair<int, QString>> cells) {
  for (const auto& [column, cell] : cells) doc.at(column, cell);
  doc.endLine();
}

double sheetNumber(const model::DesignModel& m, model::UniformLoadField field) {
  return forms::leadingNumber(text(model::SheetEntry(m, field, kCase)));
}

QString loadTypeName(int type) {
  switch (type) {
    case model::kPointLoad: return QStringLiteral("Einzel");
    case model::kUniformLoad: return QStringLiteral("Gleich");
    case model::kPartialLoad: return QStringLiteral("Teilg");
    case model::kTrapezoidalLoad: return QStringLiteral("Trapez");
    default: return {};
  }
}

int spanCount(const model::DesignModel& m) { return std::clamp(m.SpanCount, 0, model::kMaxSpans); }
int loadCount(const model::DesignModel& m) { return std::clamp(m.LoadCount[kCase], 0, model::kMaxLoads); }

// ---- the blocks of the page, top to bottom ------------------------------------------------

void writeUniformLoads(Document& doc, const model::DesignModel& m, const ReportProduct& product) {
  const QString unit = QStringLiteral(" ") + QString::fromLatin1(model::LoadUnitText(m));
  const QString perArea = unit + (m.LineLoadsOnly ? QStringLiteral("/m1") : QStringLiteral("/m2"));
  const double spacing = sheetNumber(m, model::UniformLoadField::Spacing);

  doc.emptyLines(1).setBold(true).lineAt(5, QStringLiteral("Gleichlast über alle Felder")).setBold(false);
  const double pitch = sheetNumber(m, model::UniformLoadField::Pitch);
  if (pitch > 0) doc.lineAt(5, QStringLiteral("(Dachneigung = ") + number(pitch, "#0.00") + QStringLiteral(" °)"));
  // The components are kept as line loads (per-area value times spacing); the report
  // shows them per area again. Without a spacing that per-area value is unknown, and the
  // line is printed without one rather than with a value that is not a number.
  const auto component = [&](double lineLoad, const QString& caption) {
    if (!(lineLoad > 0)) return;
    const QString value = spacing != 0 ? number(lineLoad / spacing / m.UnitFactor, "###0.00") : QString();
    row(doc, {{5, caption}, {60, value.isEmpty() ? QString() : value + perArea}});
  };
  component(m.LiveLoad[kCase], QStringLiteral("Nutzlast"));
  component(m.SuperimposedLoad[kCase], QStringLiteral("Auflast"));
  component(m.SelfWeight[kCase], QStringLiteral("Eigenlast"));
  component(m.SnowLoad[kCase], QStringLiteral("Schneelast bei ") +
                                   signedNumber(sheetNumber(m, model::UniformLoadField::Altitude)) +
                                   QStringLiteral(" müM"));

  doc.emptyLines(1);
  const QString total = number(m.UniformLoad[kCase] / m.UnitFactor, "###0.00");
  const QString caption = QStringLiteral("Gleichlast total");
  if (m.LineLoadsOnly) {
    row(doc, {{5, caption}, {35, QStringLiteral("Linienlast")}, {60, total + unit + QStringLiteral("/m1")}});
  } else if (product.Name == QLatin1String("BLX") || product.Name == QLatin1String("LAY")) {
    row(doc, {{5, caption}, {60, total + unit + QStringLiteral("/m2")}});
  } else {
    row(doc, {{5, caption},
              {35, QStringLiteral("Sprung:")},
              {45, number(spacing, "#0.00")},
              {60, total + unit + QStringLiteral("/m1")}});
  }
}

void writeIndividualLoads(Document& doc, const model::DesignModel& m) {
  const int count = loadCount(m);
  if (count == 0) return;
  doc.emptyLines(2).setBold(true).lineAt(5, QStringLiteral("Lasten in einzelnen Feldern")).setBold(false);
  doc.setItalic(true);
  row(doc, {{5, QStringLiteral("Feld")},
            {18, QStringLiteral("Lasttyp")},
            {31, QStringLiteral("Last links")},
            {44, QStringLiteral("Last rechts")},
            {57, QStringLiteral("Lage")},
            {70, QStringLiteral("Länge")}});
  doc.setItalic(false);
  for (int k = 1; k <= std::min(count, kListedLoads); ++k) {
    const model::Load& load = m.LoadTable[k][kCase];
    row(doc, {{5, QString::number(load.LoadSpan)},
              {18, loadTypeName(load.LoadType)},
              {31, number(load.LoadValue1 / m.UnitFactor, "#0.##")},
              {44, number(load.LoadValue2 / m.UnitFactor, "#0.##")},
              {57, plain(load.LoadPosition)},
              {70, plain(load.LoadWidth)}});
  }
  if (count > kListedLoads) doc.lineAt(20, QStringLiteral("ACHTUNG: ES WURDEN NICHT ALLE LASTEN AUFGEFÜHRT"));
}

void writeSpanLengths(Document& doc, const model::DesignModel& m) {
  // Column 0 the left cantilever, 1..SpanCount the spans, SpanCount + 1 the right
  // cantilever; the other columns and spans of length 0 stay empty.
  std::array<QString, 10> labels, lengths;
  const int spans = spanCount(m);
  if (m.CantileverLength[1] > 0) {
    labels[0] = QStringLiteral("Kr li");
    lengths[0] = number(m.CantileverLength[1], "#0.00");
  }
  for (int i = 1; i <= spans; ++i) {
    if (m.SpanLength[i] == 0) continue;
    labels[i] = QString::number(i);
    lengths[i] = number(m.SpanLength[i], "#0.00");
  }
  if (m.CantileverLength[2] > 0) {
    labels[spans + 1] = QStringLiteral("Kr re");
    lengths[spans + 1] = number(m.CantileverLength[2], "#0.00");
  }

  doc.emptyLines(1).setBold(true).lineAt(5, QStringLiteral("Feldlängen")).setBold(false);
  doc.setFontSize(9);
  for (const auto* line : {&labels, &lengths}) {
    for (size_t c = 0; c < kSpanColumns.size(); ++c) doc.at(kSpanColumns[c], (*line)[c]);
    doc.endLine();
  }
  doc.setFontSize(10);
}

// The member, its supports and its loads at fixed places on the page. Like every drawing
// it leaves the print position at the end of what was drawn last.
void drawSketch(Document& doc, const model::DesignModel& m) {
  const int spans = spanCount(m);
  double length = m.CantileverLength[1] + m.CantileverLength[2];
  for (int i = 1; i <= spans; ++i) length += m.SpanLength[i];
  const double scale = kSketchLength / length;  // twips per metre; not finite for a member without length

  doc.drawBox(kSketchLeft, kMemberTop, kSketchRight, kMemberBottom, Qt::black, BoxStyle::Filled);

  // Where each field starts: position 0 the left cantilever's free end, position i the
  // left support of span i, position SpanCount + 1 the last support.
  std::array<double, model::kMaxSpans + 2> position{};
  position[0] = kSketchLeft;
  double x = kSketchLeft;
  if (m.CantileverLength[1] > 0) x += scale * m.CantileverLength[1];
  const auto support = [&doc](double at) {
    doc.drawBox(at, kMemberBottom, at + kSupportWidth, kMemberBottom + kSupportHeight, Qt::black, BoxStyle::Filled);
  };
  for (int i = 1; i <= spans; ++i) {
    support(x);
    position[i] = x;
    x += scale * m.SpanLength[i];
  }
  position[spans + 1] = x;
  support(x);

  if (m.UniformLoad[kCase] > 0) doc.drawLine(kSketchLeft, kUniformAllY, kSketchRight, kUniformAllY, kUniformAllColour);

  const auto fieldStart = [&](int span) { return position[std::min(span, spans + 1)]; };
  const auto fieldLength = [&](int span) {
    if (span == 0) return m.CantileverLength[1];
    if (span > spans) return m.CantileverLength[2];
    return m.SpanLength[span];
  };
  const int count = loadCount(m);
  for (const int type : {model::kUniformLoad, model::kPointLoad, model::kPartialLoad, model::kTrapezoidalLoad}) {
    for (int k = 1; k <= count; ++k) {
      const model::Load& load = m.LoadTable[k][kCase];
      if (load.LoadType != type || load.LoadSpan < 0) continue;
      const double start = fieldStart(load.LoadSpan);
      const double end = start + scale * fieldLength(load.LoadSpan);
      switch (type) {
        case model::kUniformLoad: doc.drawLine(start, kLoadBaseY, end, kLoadBaseY, kLoadColour); break;
        case model::kPointLoad: {
          const double at = start + scale * load.LoadPosition;
          doc.drawLine(at, kLoadBaseY, at, kPointLoadTopY, kLoadColour);
          break;
        }
        case model::kPartialLoad:
          doc.drawLine(start + scale * load.LoadPosition, kLoadBaseY,
                       start + scale * (load.LoadPosition + load.LoadWidth), kLoadBaseY, kLoadColour);
          break;
        case model::kTrapezoidalLoad: {
          // Scaled so that the mean ordinate is 300 twips high. Ordinates that add up to 0
          // have no mean to scale by: only the base line is drawn.
          const double mean = (load.LoadValue1 + load.LoadValue2) / 2;
          if (mean != 0) {
            const double k = kTrapezoidMean / mean;
            const double top1 = kLoadBaseY - k * load.LoadValue1;
            const double top2 = kLoadBaseY - k * load.LoadValue2;
            doc.drawLine(start, kLoadBaseY, start, top1, kLoadColour);
            doc.drawLine(end, kLoadBaseY, end, top2, kLoadColour);
            doc.drawLine(start, top1, end, top2, kLoadColour);
          }
          doc.drawLine(start, kLoadBaseY, end, kLoadBaseY, kLoadColour);
          break;
        }
      }
    }
  }
}

// The rows of the width table; returns whether a proposal row was printed.
bool writeDimensions(Document& doc, const model::DesignModel& m, const ReportProduct& product) {
  const model::DesignState& state = m.Design;
  const bool slab = model::MemberKindOf(m) == model::MemberKind::Slab;

  doc.emptyLines(1).setBold(true).lineAt(5, QStringLiteral("Mögliche Dimensionen")).setBold(false);
  doc.setItalic(true);
  doc.at(5, QStringLiteral("Breite")).at(15, QStringLiteral("Höhe")).at(25, QStringLiteral("Weff"));
  doc.at(35, QStringLiteral("Sigma")).at(45, QStringLiteral("Sigma")).at(55, QStringLiteral("Tau"));
  doc.at(65, QStringLiteral("Tau"));
  if (!slab) doc.at(75, QStringLiteral("Kippen")).at(85, QStringLiteral("Ch"));
  doc.endLine();
  row(doc, {{5, QStringLiteral("mm")},
            {15, QStringLiteral("mm")},
            {25, QStringLiteral("l/...")},
            {35, QStringLiteral("eff")},
            {45, QStringLiteral("zul")},
            {55, QStringLiteral("eff")},
            {65, QStringLiteral("zul")}});
  doc.setItalic(false).emptyLines(1);

  // A deflection ratio without a finite value (no deflection) is kept as 0 and shown
  // as an empty cell, as in the window.
  const auto ratio = [](double value) { return value != 0 ? number(value, "#0") : QString(); };
  if (!slab) {
    for (int i = 1; i <= product.Rows; ++i) {
      row(doc, {{5, QString::number(100 + 20 * (i - 1))},
                {15, text(m.DesignHeightText[i])},
                {25, ratio(m.DeflectionRatio[i])},
                {35, number(m.BendingStress[i], "#0.0")},
                {45, number(m.AllowableBendingStress[i], "#0.0")},
                {55, number(m.ShearStress[i], "#0.00")},
                {65, number(m.AllowableShearStress[i], "#0.00")},
                {75, number(m.TiltFactor[i], "#0.00")},
                {85, number(m.SizeFactor[i], "#0.00")}});
    }
  } else if (product.Rows > 0) {
    // The slab strip's allowables are the base values times Cd and Cw.
    const double coefficients = m.DurationFactor * m.MoistureFactor;
    row(doc, {{5, QStringLiteral("Diverse")},
              {15, text(m.DesignHeightText[1])},
              {25, ratio(m.DeflectionRatio[1])},
              {35, number(m.BendingStress[1], "#0.0")},
              {45, number(coefficients * state.AllowableBending.Value, "#0.0")},
              {55, number(m.ShearStress[1], "#0.00")},
              {65, number(coefficients * state.AllowableShear.Value, "#0.00")}});
  }

  if (product.Name == QLatin1String("LAY")) {
    doc.emptyLines(1).setFontSize(8);
    doc.lineAt(7, QStringLiteral("Aufbau von unten nach oben (L=Längslage, Q=Querlage)"));
    QString layers;
    for (int i = 0; i < 7; ++i) {
      const double thickness = m.PanelLayers[i].value_or(0.0);
      if (thickness == 0) continue;
      layers += text(m.LayerDirection[i]) + QStringLiteral(" =") + signedNumber(thickness) + QStringLiteral(" mm  ");
    }
    doc.lineAt(7, layers);
    doc.setFontSize(10).emptyLines(1);
  }

  const model::ProposalRow& proposal = state.Proposal;
  if (proposal.Width.Value * proposal.Height.Value == 0) return false;
  if (product.Name == QLatin1String("BLX")) {
    row(doc, {{5, QStringLiteral("Diverse")},
              {15, text(proposal.Height.Text)},
              {25, text(proposal.DeflectionRatio)},
              {35, text(proposal.BendingStress)},
              {45, text(proposal.AllowableBendingStress)},
              {55, text(proposal.ShearStress)},
              {65, text(proposal.AllowableShearStress)}});
  } else {
    row(doc, {{5, text(proposal.Width.Text)},
              {15, text(proposal.Height.Text)},
              {25, text(proposal.DeflectionRatio)},
              {35, text(proposal.BendingStress)},
              {45, text(proposal.AllowableBendingStress)},
              {55, text(proposal.ShearStress)},
              {65, text(proposal.AllowableShearStress)},
              {75, text(proposal.TiltFactor)},
              {85, text(proposal.SizeFactor)}});
  }
  doc.setFontSize(8).emptyLines(1);
  doc.lineAt(7, QStringLiteral("Der zuletzt aufgeführte Querschnitt wurde manuell eingegeben!   "
                               "-> Bitte prüfen Sie die Werte!"));
  doc.setFontSize(10);
  return true;
}

// Empty lines that bring the basic values to nearly the same height for tables of any
// length.
void writeFillerLines(Document& doc, const model::DesignModel& m, const ReportProduct& product, bool proposal) {
  const bool slab = model::MemberKindOf(m) == model::MemberKind::Slab;
  int c = slab ? 1 : product.Rows + 1;
  if (proposal) c += product.Name == QLatin1String("BLX") ? 2 : 1;
  const int last = product.Name == QLatin1String("LAY") ? 4 : 8;
  doc.emptyLines(std::max(0, last - c + 1));
}

void writeBasicValues(Document& doc, const model::DesignModel& m) {
  const model::DesignState& state = m.Design;
  const auto value = [](double v, const char* unit) {
    const QString n = number(v, "#0.00");
    return n.isEmpty() ? n : n + QLatin1String(unit);
  };
  doc.emptyLines(1).setBold(true).lineAt(5, QStringLiteral("Grundwerte")).setBold(false);
  row(doc, {{5, QStringLiteral("Mmax: ")},
            {13, value(m.EnvelopeMaxMoment[kCase], " kNm")},
            {35, QStringLiteral("DEJmax: ")},
            {47, value(m.EnvelopeSpanDEJ[kCase], " kNm3")},
            {68, QStringLiteral("Sigma: ")},
            {80, text(state.AllowableBending.Text) + QStringLiteral(" N/mm2")}});
  row(doc, {{5, QStringLiteral("Mmin: ")},
            {13, value(m.EnvelopeMinMoment[kCase], " kNm")},
            {35, QStringLiteral("DEJKrag: ")},
            {47, value(m.EnvelopeCantileverDEJ[kCase], " kNm3")},
            {68, QStringLiteral("E-Modul: ")},
            {80, number(state.EModulus.Value, "##'###") + QStringLiteral(" N/mm2")}});
  row(doc, {{5, QStringLiteral("Vmax: ")},
            {13, value(m.EnvelopeMaxShear[kCase], " kN")},
            {35, QStringLiteral("Cw: ")},
            {47, plain(m.MoistureFactor)},
            {68, QStringLiteral("Tau: ")},
            {80, text(state.AllowableShear.Text) + QStringLiteral(" N/mm2")}});
  row(doc, {{5, QStringLiteral("Vmin: ")},
            {13, value(m.EnvelopeMinShear[kCase], " kN")},
            {35, QStringLiteral("Cd: ")},
            {47, plain(m.DurationFactor)},
            {68, QStringLiteral("Wzul:")},
            {80, QStringLiteral("l/") + text(state.DeflectionLimit.Text)}});

  if (state.NotchDepth > 0)
    doc.at(5, QStringLiteral("Kerve: ")).at(13, plain(state.NotchDepth) + QStringLiteral(" mm"));
  doc.at(35, QStringLiteral("Kriechen:")).at(47, plain(state.CreepFactor));
  const double restraints = m.RestraintSpacing.value_or(0.0);
  if (restraints > 0)
    doc.at(68, QStringLiteral("Kipphalt:")).at(80, number(restraints, "#0.00") + QStringLiteral(" m"));
  doc.endLine();
}

}  // namespace

ReportProduct MainResultsProduct(const model::DesignState& state) {
  switch (state.ProductMarker) {
    case kMarkerGLT: return {QStringLiteral("GLT"), 7};
    case kMarkerRAVorLAY:
      return state.SlabMode ? ReportProduct{QStringLiteral("LAY"), 1} : ReportProduct{QStringLiteral("RAV"), 4};
    case kMarkerBLCorSlabManual:
      // The slab "Manuell" button shares its marker with BLC; a slab table has one row.
      return state.SlabMode ? ReportProduct{QStringLiteral("Manuell"), 1} : ReportProduct{QStringLiteral("BLC"), 4};
    case kMarkerGRDII: return {QStringLiteral("GRD II"), 7};
    case kMarkerManual: return {QStringLiteral("Manuell"), 7};
    case kMarkerBLX: return {QStringLiteral("BLX"), 1};
    default: return {};
  }
}

void WriteMainResultsReport(Document& doc, const model::DesignModel& m, const QDateTime& printedAt) {
  if (!doc.pages().back().items().empty()) doc.newPage();
  doc.moveTo(0, 0);
  const ReportProduct product = MainResultsProduct(m.Design);

  doc.setColourMode(true).setFont(forms::print::Font{}).setTextColour(Qt::black);
  forms::print::writeReportTitle(doc, QStringLiteral("Bemessung von ") + product.Name);
  forms::print::writeReportProject(doc, text(m.ProjectTitle), text(m.Remark1), text(m.Remark2));
  doc.emptyLines(1);

  writeUniformLoads(doc, m, product);
  writeIndividualLoads(doc, m);
  writeSpanLengths(doc, m);
  drawSketch(doc, m);
  doc.emptyLines(3);

  const bool proposal = writeDimensions(doc, m, product);
  writeFillerLines(doc, m, product, proposal);
  writeBasicValues(doc, m);

  doc.emptyLines(1).moveTo(kFooterX, kFooterY).setFontSize(8).emptyLines(1);
  forms::print::writeDisclaimer(doc);
  forms::print::writePrintDate(doc, kDateColumn, forms::print::printDateText(printedAt));
}

Document MainResultsReport(const model::DesignModel& m, const forms::print::FontMetrics& metrics,
                           const QDateTime& printedAt) {
  Document doc(metrics);
  WriteMainResultsReport(doc, m, printedAt);
  doc.endDocument();
  return doc;
}

}  // namespace reports
