// The T-section page as the page model holds it, and as pdftotext (Debian poppler-utils)
// reads it from the PDF.
#include "print/t_section_report.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "forms/print_renderer.h"
#include "forms/report_frame.h"
#include "print/report_test_members.h"
#include "testing/window_tests.h"

using forms::print::Document;
using forms::print::FixedFontMetrics;
using forms::print::Page;
using forms::print::PrintedText;

namespace t_section_report_test {

namespace {

using namespace reports::testing;

const QString kDate = QStringLiteral("13.12.26 10:30");

model::DesignModel project() {
  model::DesignModel m = model::StartModel();
  m.ProjectTitle = "Neubau Halle Nord";
  m.Remark1 = "Pos. 4 Pfette";
  m.Remark2 = "BLC T";
  return m;
}

// The default section B 140, b_w 110, h_w 140, h_f 70 under M 10 / -5 kNm, V 20 / -15 kN,
// Cd = Cw = 1, held throughout.
//   A = 140 × 210 - 2 × 15 × 140 = 25 200 mm2;
//   S = 140 × 210² / 2 - 2 × 15 × 140 × 210 + 15 × 140² = 2 499 000 mm3, y_c = 99.167 mm;
//   I_b = 140 × 210³ / 3 - 2 × 15 × 140 × 140² - 15 × 140³ / 6 = 343 000 000 mm4;
//   I = I_b - A y_c² = 343 000 000 - 247 817 500 = 95 182 500 mm4;
//   top under M_max: -10e6 × 110.833 / I = -11.64, bottom: 10e6 × 99.167 / I = 10.42;
//   under M_min half of these: 5.82 and -5.21 (N/mm2);
//   the neutral axis lies in the web (70 < 99.17): tau = 20 000 × 110.833² / (2 I) = 1.29.
reports::TSectionReportData failingSection() {
  reports::TSectionReportData data;
  data.Input.EnvelopeMaxMoment = 10;
  data.Input.EnvelopeMinMoment = -5;
  data.Input.EnvelopeMaxShear = 20;
  data.Input.EnvelopeMinShear = -15;
  data.Result = calc::CheckTSection(data.Input);
  data.MinimumHeight = 198;
  data.LamellaThickness = 70;
  return data;
}

// A tall and slender section above 280 mm: the height warning is printed as well.
reports::TSectionReportData tallSection() {
  reports::TSectionReportData data;
  data.Input.Section = {120, 60, 490, 70};
  data.Input.EnvelopeMaxMoment = 8;
  data.Input.EnvelopeMaxShear = 12;
  data.Result = calc::CheckTSection(data.Input);
  data.LamellaThickness = 70;
  return data;
}

// A wide and low section.
reports::TSectionReportData wideSection() {
  reports::TSectionReportData data;
  data.Input.Section = {600, 100, 40, 60};
  data.Input.EnvelopeMaxMoment = 1;
  data.Result = calc::CheckTSection(data.Input);
  data.LamellaThickness = 50;
  return data;
}

}  // namespace

class TSectionReportTest : public QObject {
  Q_OBJECT

 private slots:
  void headingInputsResultsAndVerdict();
  void noOverlapsAndTheFooter();
  void drawingToScaleBesideTheDimensions();
  void pdfText();
};

void TSectionReportTest::headingInputsResultsAndVerdict() {
  const FixedFontMetrics metrics;
  const Document doc = reports::TSectionReport(project(), failingSection(), metrics, kPrintTime);
  QVERIFY(doc.isEnded());
  QCOMPARE(doc.pageCount(), 1);
  const Page& page = doc.page(0);
  const QStringList lines = page.textLines();
  for (const char* text : {"Bemessung von BLC T-Profil",
                           "Objekt:  Neubau Halle Nord",
                           "Pos. 4 Pfette",
                           "BLC T",
                           "Breite: 140 mm",
                           "Stegbreite: 110 mm",
                           "Überstand: 15 mm",
                           "Steghöhe: 140 mm",
                           "Flanschhöhe: 70 mm",
                           "Gesamthöhe: 210 mm",
                           "Lamellenstärke: 70 mm",
                           "Mindesthöhe: 198 mm",
                           "Mmax: 10.00 kNm Cd: 1",
                           "Mmin: -5.00 kNm Cw: 1",
                           "Vmax: 20.00 kN Kipphalt: gehalten",
                           "Biegerand Maximal oben -11.64 -10.00",
                           "Biegerand Maximal unten 10.42 10.00",
                           "Biegerand Minimal oben 5.82 10.00",
                           "Biegerand Minimal unten -5.21 -10.00",
                           "Schub 1.29 1.00",
                           "Nachweis nicht erfüllt",
                           "Biegung Maximal oben: σ -11.64 < -10.00 N/mm²",
                           "Biegung Maximal unten: σ 10.42 > 10.00 N/mm²",
                           "Schub: τ 1.29 > 1.00 N/mm²"}) {
    QVERIFY2(lines.contains(QString::fromUtf8(text)),
             qPrintable(QString::fromUtf8(text) + "\n---\n" + lines.join('\n')));
  }
  // The title as every report has it.
  const PrintedText* title = page.findText(QStringLiteral("Bemessung von BLC T-Profil"));
  QVERIFY(title != nullptr);
  QCOMPARE(title->font.size, 18.0);
  QVERIFY(title->font.bold);
  QCOMPARE(title->column, 3);
  // The failures in the warning colour, the headline in bold.
  const PrintedText* failure = page.findText(QStringLiteral("Schub: τ 1.29 > 1.00 N/mm²"));
  QVERIFY(failure != nullptr);
  QCOMPARE(failure->colour, QColor(255, 0, 0));
  const PrintedText* headline = page.findText(QStringLiteral("Nachweis nicht erfüllt"));
  QVERIFY(headline != nullptr);
  QVERIFY(headline->font.bold);
  QCOMPARE(headline->colour, QColor(Qt::black));
  // The notice on one line, as in the window.
  QVERIFY(lines.contains(QStringLiteral(
      "Achtung: Greift die Last im Falz an, ist die entstehende Querzugspannung und Torsion zu prüfen.")));
  // No image of a window.
  QVERIFY(page.images().empty());

  // A section that passes says so, without failures.
  reports::TSectionReportData passing = failingSection();
  passing.Input.EnvelopeMaxMoment = 5;
  passing.Input.EnvelopeMaxShear = 10;
  passing.Result = calc::CheckTSection(passing.Input);
  const QStringList passed = reports::TSectionReport(project(), passing, metrics, kPrintTime).page(0).textLines();
  QVERIFY(passed.contains(QStringLiteral("Nachweis erfüllt")));
  QVERIFY(!passed.join('\n').contains(QStringLiteral("N/mm²")));
}

void TSectionReportTest::noOverlapsAndTheFooter() {
  if (!forms::print::LiberationSansMetrics::isInstalled()) QFAIL("Liberation Sans (fonts-liberation2) is missing");
  const forms::print::LiberationSansMetrics liberation;
  const FixedFontMetrics fixed;
  for (const forms::print::FontMetrics* metrics : {static_cast<const forms::print::FontMetrics*>(&liberation),
                                                   static_cast<const forms::print::FontMetrics*>(&fixed)}) {
    for (const reports::TSectionReportData& data : {failingSection(), tallSection(), wideSection()}) {
      const Document doc = reports::TSectionReport(project(), data, *metrics, kPrintTime);
      QVERIFY2(footerFaults(doc, kDate).isEmpty(), qPrintable(footerFaults(doc, kDate).join('\n')));
      for (const Page& p : doc.pages()) QVERIFY2(collisions(p).isEmpty(), qPrintable(collisions(p).join('\n')));
      // Everything stays within the printable width.
      for (const Page& p : doc.pages()) {
        for (const PrintedText& t : p.texts())
          QVERIFY2(t.rect().right() <= forms::print::kPageWidth, qPrintable(t.text));
      }
    }
  }
  const QStringList tall = reports::TSectionReport(project(), tallSection(), fixed, kPrintTime).page(0).textLines();
  QVERIFY(tall.contains(QStringLiteral("Achtung: Das T-Profil ist nur bis zu einer Höhe von 280 mm erhältlich!")));
}

void TSectionReportTest::drawingToScaleBesideTheDimensions() {
  const FixedFontMetrics metrics;
  const Document doc = reports::TSectionReport(project(), failingSection(), metrics, kPrintTime);
  const Page& page = doc.page(0);
  // Filled yellow: the flange and the web, to one scale. The section is 210 high and 140
  // wide: 2400 / 210 = 11.43 twips per mm; flange 140 × 70, web 110 × 140.
  std::vector<QRectF> filled;
  for (const forms::print::PrintedBox& b : page.boxes())
    if (b.style == forms::print::BoxStyle::Filled) filled.push_back(b.rect());
  QCOMPARE(filled.size(), std::size_t{2});
  const double s = 2400.0 / 210.0;
  const QRectF flange = filled[0];
  const QRectF web = filled[1];
  QVERIFY(std::abs(flange.width() - 140 * s) < 0.5);
  QVERIFY(std::abs(flange.height() - 70 * s) < 0.5);
  QVERIFY(std::abs(web.width() - 110 * s) < 0.5);
  QVERIFY(std::abs(web.height() - 140 * s) < 0.5);
  // The web stands centred on the flange.
  QVERIFY(std::abs(web.bottom() - flange.top()) < 0.5);
  QVERIFY(std::abs(web.center().x() - flange.center().x()) < 0.5);
  // Beside the dimensions: its top below the heading "Abmessungen", right of every text.
  const PrintedText* heading = page.findText(QStringLiteral("Abmessungen"));
  QVERIFY(heading != nullptr);
  QVERIFY(web.top() > heading->rect().bottom());
  // The dimension texts: the total height and the web width.
  QVERIFY(page.findText(QStringLiteral("210 mm")) != nullptr);
  QVERIFY(page.findText(QStringLiteral("110 mm")) != nullptr);
}

void TSectionReportTest::pdfText() {
  if (!forms::print::LiberationSansMetrics::isInstalled()) QFAIL("Liberation Sans (fonts-liberation2) is missing");
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("t.pdf"));
  const forms::print::LiberationSansMetrics metrics;
  const Document doc = reports::TSectionReport(project(), failingSection(), metrics, kPrintTime);
  QVERIFY(forms::print::writePdf(doc, path, QStringLiteral("Dimtra BLC T-Profil")));
  // With DIMTRA_GRAB_DIR set, the page is kept there to look at.
  if (const QString grab = qEnvironmentVariable("DIMTRA_GRAB_DIR"); !grab.isEmpty())
    QFile::copy(path, grab + QStringLiteral("/t_profil.pdf"));

  const std::optional<QString> pdf = wintest::pdfToText(path, QStringLiteral("-raw"));
  QVERIFY2(pdf, "pdftotext failed (Debian package poppler-utils)");
  const QString text = (*pdf).simplified();
  // Every text of the page is in the PDF.
  for (const PrintedText& t : doc.page(0).texts())
    QVERIFY2(text.contains(t.text.simplified()), qPrintable(t.text + QStringLiteral("\n---\n") + text));
  QVERIFY(text.contains(QStringLiteral("Bemessung von BLC T-Profil")));
  QVERIFY(text.contains(QStringLiteral("Biegung Maximal oben: σ -11.64 < -10.00 N/mm²")));
  QVERIFY(text.contains(forms::print::kDisclaimer));
  QVERIFY(text.contains(QStringLiteral("Dimtra 2.0")));
  QVERIFY(text.contains(QStringLiteral("Seite 1 von 1")));
}

DIMTRA_TEST_CLASS(TSectionReportTest)

}  // namespace t_section_report_test

#include "t_section_report_test.moc"
