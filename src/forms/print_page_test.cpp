// The page model, the report font's metrics and the report frame.
#include "forms/print_page.h"

#include <QPainter>
#include <QTest>

#include <limits>

#include "forms/print_clock.h"
#include "forms/print_font_metrics.h"
#include "forms/print_renderer.h"
#include "forms/report_frame.h"

using namespace forms::print;

namespace print_page_test {

namespace {

// Fixed metrics in numbers: the average character is 904/2048 em, a line 2355/2048 em.
// At 10 points (200 twips per em): 88.28125 twips per column, 229.98 twips per line.
constexpr double kColumn10 = 904.0 / 2048.0 * 200.0;
constexpr double kLine10 = 2355.0 / 2048.0 * 200.0;
constexpr double kLine18 = 2355.0 / 2048.0 * 360.0;  // 413.96
constexpr double kLine8 = 2355.0 / 2048.0 * 160.0;   // 183.98
constexpr double kColumn8 = 904.0 / 2048.0 * 160.0;  // 70.63

constexpr double kTwipTolerance = 1e-9;

}  // namespace

class PageTest : public QObject {
  Q_OBJECT

 private slots:
  void liberationSansIsInstalled();
  void tabColumnsOfTheShippedFont_data();
  void tabColumnsOfTheShippedFont();
  void lineHeightOfTheShippedFont();

  void textsLandAtTabColumnsLineByLine();
  void tabbingBackGoesToTheNextLine();
  void writeMovesAlongTheText();
  void linesAndBoxesLeaveThePositionAtTheirEnd();
  void moveToPrintsAtAnAbsolutePosition();
  void fontAndColourTravelWithTheText();
  void newPageStartsAtTheTop();
  void undefinedNumbersAreLeftOut();

  void reportFrame();
  void printDateFormat_data();
  void printDateFormat();
  void windowImageFitsThePage();
  void renderedPageIsMeasuredInTwips();
  void textsKnowTheRoomTheyTake();
  void textBelowThePageBreakGoesToTheNextPage();
  void pageNumbersCountTheWholeDocument();
  void frameHeadsAndClosesEveryPage();
  void frameKeepsBlocksAndDrawingsTogether();
  void typedNumbers_data();
  void typedNumbers();
};

void PageTest::liberationSansIsInstalled() {
  QVERIFY2(LiberationSansMetrics::isInstalled(),
           "Liberation Sans is missing (Debian package fonts-liberation2); reports would use a substitute");
}

void PageTest::tabColumnsOfTheShippedFont_data() {
  QTest::addColumn<double>("size");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<bool>("italic");
  QTest::addColumn<int>("column");
  QTest::addColumn<double>("expectedX");

  // Expected widths from the Helvetica font metrics (Adobe AFM files, 1/1000 em), whose
  // widths Arial and Liberation Sans share, weighted as the printer's average character
  // width (OS/2 xAvgCharWidth of table versions 0-2: per mille frequencies of a..z and the
  // space: a 64, b 14, c 27, d 35, e 100, f 20, g 14, h 42, i 63, j 3, k 6, l 35, m 20,
  // n 56, o 56, p 17, q 4, r 49, s 56, t 71, u 31, v 10, w 18, x 3, y 18, z 2, space 166).
  //  Regular: a b d e g h n o p q u 556, c k s v x y z 500, f t space 278, i j l 222,
  //           m 833, r 333, w 722  ->  sum of weight x width = 441 589  ->  0.441589 em.
  //  Bold:    b d g h n o p q u 611, a c e k s v x y 556, z 500, f t 333, i j l space 278,
  //           m 889, r 389, w 778  ->  478 637  ->  0.478637 em.
  // Italic shapes keep the upright widths. One em of s points is 20 s twips.
  const double regular = 0.441589, bold = 0.478637;
  QTest::newRow("10 pt col 10") << 10.0 << false << false << 10 << 10 * regular * 200;        // 883.2
  QTest::newRow("9 pt col 95") << 9.0 << false << false << 95 << 95 * regular * 180;          // 7551.2
  QTest::newRow("8 pt col 90") << 8.0 << false << false << 90 << 90 * regular * 160;          // 6358.9
  QTest::newRow("10 pt italic col 70") << 10.0 << false << true << 70 << 70 * regular * 200;  // 6182.2
  QTest::newRow("18 pt bold col 3") << 18.0 << true << false << 3 << 3 * bold * 360;          // 516.9
  QTest::newRow("10 pt bold col 5") << 10.0 << true << false << 5 << 5 * bold * 200;          // 478.6
}

void PageTest::tabColumnsOfTheShippedFont() {
  QFETCH(double, size);
  QFETCH(bool, bold);
  QFETCH(bool, italic);
  QFETCH(int, column);
  QFETCH(double, expectedX);

  LiberationSansMetrics metrics;
  Document doc(metrics);
  doc.setFont(Font{size, bold, italic}).at(column, QStringLiteral("x"));
  const PrintedText text = doc.page(0).texts().at(0);
  // The AFM widths are rounded to 1/1000 em, the font's to 1/2048 em: 0.05 % covers both.
  QVERIFY2(std::abs(text.x - expectedX) <= 5e-4 * expectedX,
           qPrintable(QStringLiteral("x %1, expected %2").arg(text.x).arg(expectedX)));
  QCOMPARE(text.column, column);
}

void PageTest::lineHeightOfTheShippedFont() {
  // Arial's ascent 0.905 em, descent 0.212 em and line gap 0.033 em: 1.150 em, at 10 points
  // 230 twips and at 8 points 184 twips.
  LiberationSansMetrics metrics;
  QVERIFY(std::abs(metrics.lineHeight(Font{10}) - 230.0) <= 1.0);
  QVERIFY(std::abs(metrics.lineHeight(Font{8}) - 184.0) <= 1.0);
}

void PageTest::textsLandAtTabColumnsLineByLine() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  doc.at(5, QStringLiteral("Objekt: ")).lineAt(15, QStringLiteral("Neubau"));
  doc.lineAt(15, QString());  // an empty remark: an empty line
  doc.lineAt(15, QStringLiteral("Zweite Bemerkung"));

  const std::vector<PrintedText> texts = doc.page(0).texts();
  QCOMPARE(texts.size(), size_t{3});
  QCOMPARE(texts[0].text, QStringLiteral("Objekt: "));
  QCOMPARE(texts[0].column, 5);
  QVERIFY(std::abs(texts[0].x - 5 * kColumn10) < kTwipTolerance);  // 441.4
  QCOMPARE(texts[0].y, 0.0);
  QCOMPARE(texts[1].column, 15);
  QVERIFY(std::abs(texts[1].x - 15 * kColumn10) < kTwipTolerance);  // 1324.2
  QCOMPARE(texts[1].y, 0.0);
  QVERIFY(std::abs(texts[2].y - 2 * kLine10) < kTwipTolerance);  // third line: 460.0
  QVERIFY(std::abs(doc.currentY() - 3 * kLine10) < kTwipTolerance);
  QCOMPARE(doc.currentX(), 0.0);
  QCOMPARE(doc.page(0).textLines(),
           (QStringList{QStringLiteral("Objekt:  Neubau"), QStringLiteral("Zweite Bemerkung")}));
}

void PageTest::tabbingBackGoesToTheNextLine() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  // 20 characters from col 5 end at col 25, past col 13: the next text goes one line down.
  doc.at(5, QStringLiteral("Eine lange Eingabe..")).at(13, QStringLiteral("kNm"));
  const std::vector<PrintedText> texts = doc.page(0).texts();
  QVERIFY(std::abs(texts[1].x - 13 * kColumn10) < kTwipTolerance);
  QVERIFY(std::abs(texts[1].y - kLine10) < kTwipTolerance);

  // Standing exactly on the column is not past it.
  Document same(metrics);
  same.at(5, QStringLiteral("12345")).at(10, QStringLiteral("x"));
  QCOMPARE(same.page(0).texts()[1].y, 0.0);
}

void PageTest::writeMovesAlongTheText() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  doc.moveTo(1000, 500).write(QStringLiteral("q = ")).write(QStringLiteral("2.50 kN/m1"));
  const std::vector<PrintedText> texts = doc.page(0).texts();
  QCOMPARE(texts[0].x, 1000.0);
  QCOMPARE(texts[0].column, -1);
  QVERIFY(std::abs(texts[1].x - (1000 + 4 * kColumn10)) < kTwipTolerance);  // 4 characters on
  QCOMPARE(texts[1].y, 500.0);
  QVERIFY(std::abs(doc.currentX() - (1000 + 14 * kColumn10)) < kTwipTolerance);
}

void PageTest::linesAndBoxesLeaveThePositionAtTheirEnd() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  doc.lineAt(5, QStringLiteral("Feldlängen"));
  doc.drawBox(680, 8380, 7760, 8400, Qt::black, BoxStyle::Filled);
  doc.drawLine(2000, 8270, 2000, 7700, QColor(255, 0, 0));
  QCOMPARE(doc.currentX(), 2000.0);
  QCOMPARE(doc.currentY(), 7700.0);
  // The text after a sketch continues below its last drawn point.
  doc.emptyLines(3).lineAt(5, QStringLiteral("Mögliche Dimensionen"));
  QVERIFY(std::abs(doc.page(0).findText(QStringLiteral("Mögliche Dimensionen"))->y - (7700 + 3 * kLine10)) <
          kTwipTolerance);

  const std::vector<PrintedBox> boxes = doc.page(0).boxes();
  QCOMPARE(boxes.size(), size_t{1});
  QCOMPARE(boxes[0].rect(), QRectF(680, 8380, 7080, 20));
  QCOMPARE(boxes[0].style, BoxStyle::Filled);
  QCOMPARE(boxes[0].colour, QColor(Qt::black));
  const std::vector<PrintedLine> lines = doc.page(0).lines();
  QCOMPARE(lines.size(), size_t{1});
  QCOMPARE(lines[0], (PrintedLine{2000, 8270, 2000, 7700, QColor(255, 0, 0), 10}));
}

void PageTest::moveToPrintsAtAnAbsolutePosition() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  doc.emptyLines(20).moveTo(680, 14500).setFontSize(8).endLine().lineAt(7, QStringLiteral("Fuss"));
  const PrintedText* text = doc.page(0).findText(QStringLiteral("Fuss"));
  QVERIFY(text != nullptr);
  // 8 points: a line of 2355/2048 x 160 = 184.0 twips, a column of 904/2048 x 160 = 70.6 twips.
  QVERIFY(std::abs(text->y - (14500 + 2355.0 / 2048.0 * 160)) < kTwipTolerance);
  QVERIFY(std::abs(text->x - 7 * 904.0 / 2048.0 * 160) < kTwipTolerance);
}

void PageTest::fontAndColourTravelWithTheText() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  doc.setItalic(true).at(5, QStringLiteral("Feld")).setItalic(false).setFontSize(9).endLine();
  doc.setTextColour(QColor(0, 0, 255)).lineAt(6, QStringLiteral("Kr li"));
  const std::vector<PrintedText> texts = doc.page(0).texts();
  QCOMPARE(texts[0].font, (Font{10, false, true}));
  QCOMPARE(texts[0].colour, QColor(Qt::black));
  QCOMPARE(texts[1].font, (Font{9, false, false}));
  QCOMPARE(texts[1].colour, QColor(0, 0, 255));
  // The line end after "Feld" uses the font current at the line end (9 points).
  QVERIFY(std::abs(texts[1].y - 2355.0 / 2048.0 * 180) < kTwipTolerance);
}

void PageTest::newPageStartsAtTheTop() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  doc.emptyLines(5).lineAt(5, QStringLiteral("Seite 1"));
  doc.newPage().lineAt(5, QStringLiteral("Seite 2"));
  QVERIFY(!doc.isEnded());
  doc.endDocument();
  QVERIFY(doc.isEnded());
  QCOMPARE(doc.pageCount(), 2);
  QCOMPARE(doc.page(1).texts().size(), size_t{1});
  QCOMPARE(doc.page(1).texts()[0].y, 0.0);
  QCOMPARE(doc.page(0).textLines(), QStringList{QStringLiteral("Seite 1")});
}

void PageTest::undefinedNumbersAreLeftOut() {
  // A trapezoidal load whose ordinates add up to 0 has the height 300 / 0 in a sketch.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  FixedFontMetrics metrics;
  Document doc(metrics);
  doc.moveTo(100, 200);
  doc.drawLine(680, 8270, 680, 8270 - inf).drawBox(nan, 0, 10, 10).drawImage(QRectF(0, 0, nan, 1), QImage());
  doc.moveTo(nan, inf).setFontSize(nan).setFontSize(0).setDrawWidth(-inf);
  QVERIFY(doc.page(0).items().empty());
  QCOMPARE(doc.currentX(), 100.0);
  QCOMPARE(doc.currentY(), 200.0);
  QCOMPARE(doc.font().size, 10.0);
  QCOMPARE(doc.drawWidth(), 10.0);
}

void PageTest::reportFrame() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  writeReportTitle(doc, QStringLiteral("Bemessung von GLT"));
  writeReportProject(doc, QStringLiteral("Halle Nord"), QStringLiteral("Pos. 12"), QString());
  doc.emptyLines(1);
  writeDisclaimer(doc);
  writePrintDate(doc, 90, QStringLiteral("05.03.24 09:07"));

  const std::vector<PrintedText> texts = doc.page(0).texts();
  QCOMPARE(texts.size(), size_t{6});
  // Title: one empty line at 18 points (414.0 twips), then bold 18 at col 3
  // (3 x 904/2048 x 360 = 476.7 twips with these metrics).
  QCOMPARE(texts[0].text, QStringLiteral("Bemessung von GLT"));
  QCOMPARE(texts[0].font, (Font{18, true, false}));
  QCOMPARE(texts[0].column, 3);
  QVERIFY(std::abs(texts[0].y - kLine18) < kTwipTolerance);
  // Two lines at 18 points, two empty lines at 10: "Objekt: " at 828 + 460 = 1288.
  QCOMPARE(texts[1].text, QStringLiteral("Objekt: "));
  QCOMPARE(texts[1].font, (Font{10, false, false}));
  QCOMPARE(texts[1].column, 5);
  QVERIFY(std::abs(texts[1].y - (2 * kLine18 + 2 * kLine10)) < kTwipTolerance);
  QCOMPARE(texts[2].text, QStringLiteral("Halle Nord"));
  QCOMPARE(texts[2].column, 15);
  QCOMPARE(texts[2].y, texts[1].y);
  QCOMPARE(texts[3].text, QStringLiteral("Pos. 12"));
  QCOMPARE(texts[3].column, 15);
  QVERIFY(std::abs(texts[3].y - (texts[1].y + kLine10)) < kTwipTolerance);
  // The empty second remark and one more empty line: the disclaimer three lines further.
  QCOMPARE(texts[4].text, kDisclaimer);
  QCOMPARE(texts[4].font, (Font{8, false, false}));
  QCOMPARE(texts[4].column, 7);
  QVERIFY(std::abs(texts[4].y - (texts[3].y + 3 * kLine10)) < kTwipTolerance);
  QCOMPARE(texts[5].text, QStringLiteral("05.03.24 09:07"));
  QCOMPARE(texts[5].font, (Font{8, false, false}));
  QCOMPARE(texts[5].column, 90);
}

void PageTest::printDateFormat_data() {
  QTest::addColumn<QDateTime>("time");
  QTest::addColumn<QString>("expected");
  QTest::newRow("leading zeros") << QDateTime(QDate(2024, 3, 5), QTime(9, 7, 59)) << QStringLiteral("05.03.24 09:07");
  QTest::newRow("24 hours") << QDateTime(QDate(1999, 12, 31), QTime(23, 59)) << QStringLiteral("31.12.99 23:59");
  QTest::newRow("midnight") << QDateTime(QDate(2030, 1, 1), QTime(0, 0)) << QStringLiteral("01.01.30 00:00");
}

void PageTest::printDateFormat() {
  QFETCH(QDateTime, time);
  QFETCH(QString, expected);
  FixedClock clock(QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
  clock.set(time);
  QCOMPARE(printDateText(clock.now()), expected);
}

void PageTest::windowImageFitsThePage() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  QImage small(400, 300, QImage::Format_RGB32);
  small.fill(Qt::white);
  writeWindowImage(doc, small);
  // 15 twips per screen pixel: 6000 x 4500 twips.
  QCOMPARE(doc.page(0).images().at(0).rect, QRectF(0, 0, 6000, 4500));

  Document wide(metrics);
  QImage large(1600, 600, QImage::Format_RGB32);
  large.fill(Qt::white);
  writeWindowImage(wide, large);
  // 24000 twips wide is shrunk to the page width, the height in proportion.
  QCOMPARE(wide.page(0).images().at(0).rect, QRectF(0, 0, kPageWidth, kPageWidth * 600 / 1600));
}

void PageTest::renderedPageIsMeasuredInTwips() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  doc.drawBox(1440, 1440, 2880, 2880, QColor(255, 0, 0), BoxStyle::Filled);
  doc.drawLine(0, 3600, 4320, 3600, QColor(0, 0, 255));

  // An image of 144 dots per inch: one inch is 144 pixels.
  QImage image(600, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDotsPerMeterX(5669);  // 144 dpi
  image.setDotsPerMeterY(5669);
  QPainter painter(&image);
  setUpTwips(painter, image);
  paintPage(painter, doc.page(0));
  painter.end();

  QCOMPARE(image.pixelColor(216, 216), QColor(255, 0, 0));  // the box: 144..288 pixels
  QCOMPARE(image.pixelColor(130, 216), QColor(Qt::white));
  QCOMPARE(image.pixelColor(300, 216), QColor(Qt::white));
  // The blue line at 2.5 inch, 1 pixel wide around y 360.
  QVERIFY(image.pixelColor(200, 359).red() < 200 || image.pixelColor(200, 360).red() < 200);
  QCOMPARE(image.pixelColor(200, 370), QColor(Qt::white));
}

void PageTest::textsKnowTheRoomTheyTake() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  doc.at(5, QStringLiteral("Halle")).setFontSize(8).write(QStringLiteral("Nord"));
  const std::vector<PrintedText> texts = doc.page(0).texts();
  // Five characters at 10 points, four at 8, each as high as its line.
  QCOMPARE(texts[0].rect(), QRectF(5 * kColumn10, 0, 5 * kColumn10, kLine10));
  QCOMPARE(texts[1].rect(), QRectF(10 * kColumn10, 0, 4 * kColumn8, kLine8));
  // A line's rectangle, also when it is level.
  QCOMPARE((PrintedLine{10, 50, 30, 50}).rect(), QRectF(10, 50, 20, 0));
}

void PageTest::textBelowThePageBreakGoesToTheNextPage() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  int breaks = 0;
  // Room for four lines of 229.98 twips above y 1000; the next page starts with a heading
  // (written by the break itself, which does not break again even below the bottom).
  doc.setPageBreak(1000, [&] {
    ++breaks;
    doc.moveTo(0, 2000).lineAt(1, QStringLiteral("Kopf"));
    doc.newPage().lineAt(1, QStringLiteral("Fortsetzung"));
  });
  for (int i = 1; i <= 5; ++i) doc.at(5, QStringLiteral("Zeile %1").arg(i)).lineAt(30, QStringLiteral("Wert"));
  QCOMPARE(breaks, 1);
  QCOMPARE(doc.pageCount(), 2);
  QCOMPARE(doc.page(0).textLines(),
           (QStringList{"Zeile 1 Wert", "Zeile 2 Wert", "Zeile 3 Wert", "Zeile 4 Wert", "Kopf"}));
  QCOMPARE(doc.page(1).textLines(), (QStringList{"Fortsetzung", "Zeile 5 Wert"}));
  // The text that broke stands at its column, one line below the heading.
  const PrintedText* moved = doc.page(1).findText(QStringLiteral("Zeile 5"));
  QCOMPARE(moved->column, 5);
  QVERIFY(std::abs(moved->x - 5 * kColumn10) < kTwipTolerance);
  QVERIFY(std::abs(moved->y - kLine10) < kTwipTolerance);
  // Lines stand where they are drawn; without a page break nothing breaks.
  doc.drawLine(0, 5000, 100, 5000).clearPageBreak();
  doc.moveTo(0, 9000).write(QStringLiteral("unten"));
  QCOMPARE(doc.pageCount(), 2);
  QCOMPARE(doc.page(1).lines().size(), size_t{1});
}

void PageTest::pageNumbersCountTheWholeDocument() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  for (int page = 0; page < 3; ++page) {
    if (page > 0) doc.newPage();
    doc.at(60, QString()).writePageNumber().write(QStringLiteral("Ende"));
  }
  doc.endDocument();
  for (int page = 0; page < 3; ++page) {
    const std::vector<PrintedText> texts = doc.page(page).texts();
    QCOMPARE(texts[0].text, QStringLiteral("Seite %1 von 3").arg(page + 1));
    QCOMPARE(texts[0].column, 60);
    QCOMPARE(texts[0].width, 13 * kColumn10);
  }
  QCOMPARE(doc.page(2).textLines(), QStringList{QStringLiteral("Seite 3 von 3 Ende")});
}

void PageTest::frameHeadsAndClosesEveryPage() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  doc.lineAt(1, QStringLiteral("vorher"));
  ReportPageSetup setup;
  setup.Title = QStringLiteral("Bemessung von GLT");
  setup.ProjectTitle = QStringLiteral("Halle Nord");
  setup.Remark1 = QStringLiteral("Pos. 12");
  setup.Program = QStringLiteral("Dimtra 2.0");
  setup.PrintedAt = QStringLiteral("05.03.24 09:07");
  setup.DateColumn = 110;
  setup.FooterRule = true;
  {
    ReportFrame frame(doc, setup);
    // A report starts on a page of its own, below its title and project lines: one empty
    // line at 18 points, the title, two empty lines at 10, three project lines and one
    // empty line.
    QCOMPARE(doc.pageCount(), 2);
    QVERIFY(std::abs(frame.contentTop() - (2 * kLine18 + 6 * kLine10)) < kTwipTolerance);
    frame.setContinuation([](Document& d) { d.setItalic(true).lineAt(5, QStringLiteral("Feld Last")); });
    doc.setFontSize(9);
    for (int i = 1; i <= 80; ++i) doc.lineAt(5, QStringLiteral("Last %1").arg(i));
    frame.setContinuation(nullptr);
    frame.finish();
  }
  doc.endDocument();
  // 80 lines at 9 points (206.98 twips) from y 2207.8 down to the footer at 14500:
  // 59 on the first page of the report, 21 on the next.
  QCOMPARE(doc.pageCount(), 3);
  const QStringList first = doc.page(1).textLines();
  const QStringList second = doc.page(2).textLines();
  QCOMPARE(first.mid(0, 4), (QStringList{"Bemessung von GLT", "Objekt:  Halle Nord", "Pos. 12", "Last 1"}));
  QCOMPARE(first.at(first.size() - 3), QStringLiteral("Last 59"));
  QCOMPARE(second.mid(0, 5),
           (QStringList{"Bemessung von GLT", "Objekt:  Halle Nord", "Pos. 12", "Feld Last", "Last 60"}));
  // The lines after the heading go on in the font they had: plain, 9 points.
  QCOMPARE(doc.page(2).findText(QStringLiteral("Last 60"))->font, (Font{9, false, false}));
  QVERIFY(doc.page(2).findText(QStringLiteral("Feld Last"))->font.italic);
  // Each page of the report ends with the rule, the disclaimer and the footer line; the
  // pages are counted over the whole document.
  for (int page = 1; page <= 2; ++page) {
    const Page& p = doc.page(page);
    const QStringList lines = p.textLines();
    QCOMPARE(lines.at(lines.size() - 2), kDisclaimer);
    QCOMPARE(lines.last(), QStringLiteral("Dimtra 2.0 Seite %1 von 3 05.03.24 09:07").arg(page + 1));
    QCOMPARE(p.lines().front(), (PrintedLine{480, 14500, 9500, 14500, Qt::black, 10}));
    const PrintedText* disclaimer = p.findText(kDisclaimer);
    QVERIFY(std::abs(disclaimer->y - (14500 + kLine8)) < kTwipTolerance);
    QCOMPARE(disclaimer->column, 7);
    QCOMPARE(p.findText(QStringLiteral("05.03.24 09:07"))->column, 110);
    for (const PrintedText& t : p.texts())
      QVERIFY2(t.rect().bottom() <= 14500 + kTwipTolerance || t.y > 14500, qPrintable(t.text));
  }
  // Once the frame is gone, nothing breaks any more.
  QVERIFY(!doc.hasPageBreak());
}

void PageTest::frameKeepsBlocksAndDrawingsTogether() {
  FixedFontMetrics metrics;
  Document doc(metrics);
  ReportFrame frame(doc, ReportPageSetup{});
  doc.moveTo(0, 13000);
  // Eight lines (1839.8 twips) do not fit between y 13000 and 14500: the block goes to
  // the next page, below its heading.
  const auto block = [](Document& d) {
    for (int i = 0; i < 8; ++i) d.lineAt(5, QStringLiteral("Zeile"));
  };
  QVERIFY(std::abs(frame.measure(block) - 8 * kLine10) < kTwipTolerance);
  QVERIFY(frame.fits(1500) && !frame.fits(1501));
  frame.keepTogether(block);
  QCOMPARE(doc.pageCount(), 2);
  QVERIFY(std::abs(doc.page(1).findText(QStringLiteral("Zeile"))->y - frame.contentTop()) < kTwipTolerance);
  // A drawing from y 4000 to 5000 stands where it is drawn when the text above ends
  // higher up, and moves down to stand 120 twips below it otherwise.
  QCOMPARE(frame.placeDrawing(4000, 5000, 3000, 120), 0.0);
  QCOMPARE(frame.placeDrawing(4000, 5000, 4500, 120), 620.0);
  QCOMPARE(doc.pageCount(), 2);
  // One that would then reach into the footer goes to the next page, where it stands as
  // drawn; one that does not fit there either moves up as far as it must.
  QCOMPARE(frame.placeDrawing(4000, 5000, 14000, 120), 0.0);
  QCOMPARE(doc.pageCount(), 3);
  QCOMPARE(frame.placeDrawing(3000, 15000, 14000, 120), -500.0);
  QCOMPARE(doc.pageCount(), 4);
  frame.finish();
}

void PageTest::typedNumbers_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("fewest");
  QTest::addColumn<QString>("printed");
  QTest::newRow("three decimals stay") << "0.625" << 2 << "0.625";
  QTest::newRow("one decimal, at least two") << "0.8" << 2 << "0.80";
  QTest::newRow("four decimals: three") << "0.6254" << 2 << "0.625";
  QTest::newRow("a whole number with two") << "30" << 2 << "30.00";
  QTest::newRow("a whole number as typed") << "30" << 0 << "30";
  QTest::newRow("blanks and a unit around it") << " 1.5 m" << 2 << "1.50";
  QTest::newRow("nothing typed reads 0") << "" << 2 << "0.00";
  QTest::newRow("negative") << "-0.125" << 0 << "-0.125";
}

void PageTest::typedNumbers() {
  QFETCH(QString, typed);
  QFETCH(int, fewest);
  QFETCH(QString, printed);
  QCOMPARE(typedNumber(typed.toStdString(), fewest), printed);
}

DIMTRA_TEST_CLASS(PageTest)

}  // namespace print_page_test

#include "print_page_test.moc"
