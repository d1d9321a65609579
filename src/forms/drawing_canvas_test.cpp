// The drawing canvas: twips to pixels, a drawing that survives repaints, clearing.
#include "forms/drawing_canvas.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <memory>

using forms::DrawingCanvas;

namespace drawing_canvas_test {

namespace {

const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// A window of the diagram window's size, 7305 × 5940 twips = 487 × 396 pixels, white,
// with a canvas over all of it.
struct Surface {
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  DrawingCanvas* canvas = nullptr;

  Surface() {
    window->setFixedSize(487, 396);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    canvas = new DrawingCanvas(window.get(), QStringLiteral("Canvas"));
    canvas->setGeometry(0, 0, 487, 396);
  }

  QImage image() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

int countPixels(const QImage& image, const QRect& area, const QColor& colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
  return n;
}

int countNotWhite(const QImage& image, const QRect& area) {
  return area.width() * area.height() - countPixels(image, area, white);
}

int countNotWhite(const QImage& image) { return countNotWhite(image, image.rect()); }

}  // namespace

class DrawingCanvasTest : public QObject {
  Q_OBJECT
 private slots:
  void twipsBecomePixels();
  void drawingSurvivesRepaint();
  void clearRemovesDrawing();
  void slantedLinesAreAntialiased();
};

void DrawingCanvasTest::twipsBecomePixels() {
  // 15 twips per pixel: a vertical line at x 1500 twips from y 300 to 1500 fills pixel
  // column 100, rows 20 to 100; a filled box from (480, 3960) to (780, 4260) covers
  // pixels 32..52 × 264..284.
  Surface s;
  s.canvas->drawLine({1500, 300}, {1500, 1500}, red);
  s.canvas->drawBox({480, 3960}, {780, 4260}, blue, DrawingCanvas::BoxStyle::Filled);
  const QImage image = s.image();
  QCOMPARE(countPixels(image, QRect(100, 20, 1, 81), red), 81);
  QCOMPARE(image.pixelColor(99, 60), white);
  QCOMPARE(image.pixelColor(101, 60), white);
  QCOMPARE(countPixels(image, QRect(32, 264, 21, 21), blue), 21 * 21);
  QCOMPARE(image.pixelColor(42, 262), white);

  // An outlined box leaves its inside free.
  Surface outlined;
  outlined.canvas->drawBox({480, 3960}, {780, 4260}, blue);
  const QImage box = outlined.image();
  QCOMPARE(box.pixelColor(32, 274), blue);
  QCOMPARE(box.pixelColor(52, 274), blue);
  QCOMPARE(box.pixelColor(42, 274), white);
}

void DrawingCanvasTest::drawingSurvivesRepaint() {
  Surface s;
  s.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
  s.canvas->drawLine({1500, 300}, {1500, 1500}, red);
  s.canvas->drawBox({480, 3960}, {780, 4260}, blue, DrawingCanvas::BoxStyle::Filled);
  s.canvas->drawText({3000, 600}, QStringLiteral("Querkraft"), blue);
  QCOMPARE(s.canvas->itemCount(), 3);
  const QImage before = s.image();
  QCOMPARE(countPixels(before, QRect(100, 20, 1, 81), red), 81);
  QVERIFY(countNotWhite(before, QRect(195, 35, 120, 30)) > 0);  // the text

  s.canvas->repaint();
  s.window->repaint();
  QCOMPARE(s.image(), before);

  // Hidden and shown again, as by minimising.
  s.window->hide();
  s.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
  QCOMPARE(s.image(), before);
}

void DrawingCanvasTest::clearRemovesDrawing() {
  Surface s;
  s.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
  const QImage blank = s.image();
  QCOMPARE(countNotWhite(blank), 0);

  s.canvas->drawLine({1500, 300}, {1500, 1500}, red);
  s.canvas->drawText({3000, 600}, QStringLiteral("Momente"), blue);
  QVERIFY(countNotWhite(s.image()) > 0);

  s.canvas->clear();
  QVERIFY(s.canvas->isEmpty());
  s.canvas->repaint();
  QCOMPARE(s.image(), blank);

  // Drawing goes on after a clear.
  s.canvas->drawLine({1500, 300}, {1500, 1500}, red);
  QCOMPARE(countPixels(s.image(), QRect(100, 20, 1, 81), red), 81);
}

void DrawingCanvasTest::slantedLinesAreAntialiased() {
  // A slanted line leaves partly covered pixels: shades between white and red.
  Surface s;
  std::vector<QLineF> curve{QLineF(480, 3900, 3000, 2400), QLineF(3000, 2400, 6960, 3500)};
  s.canvas->drawLines(curve, red);
  QCOMPARE(s.canvas->itemCount(), 2);
  const QImage image = s.image();
  int shades = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() == 255 && c.green() > 0 && c.green() < 255) ++shades;
    }
  QVERIFY(shades > 100);
}

DIMTRA_TEST_CLASS(DrawingCanvasTest)

}  // namespace drawing_canvas_test

#include "drawing_canvas_test.moc"
