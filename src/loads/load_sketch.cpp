#include "loads/load_sketch.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

namespace loads {

namespace {

constexpr int kLeft = 10;   // left support
constexpr int kRight = 90;  // right support
constexpr int kBeamY = 27;
constexpr int kBandTop = 14;
constexpr int kDimensionY = 38;
const QColor kLoadColour(255, 0, 0);
const QColor kBandFill(255, 190, 190);

void drawSupport(QPainter& p, int x) {
  const QPolygon triangle({QPoint(x, kBeamY), QPoint(x - 4, kBeamY + 7), QPoint(x + 4, kBeamY + 7)});
  p.setBrush(Qt::black);
  p.drawPolygon(triangle);
}

// A dimension line from x1 to x2 with end ticks, its name beneath.
void drawDimension(QPainter& p, int x1, int x2, const QString& name) {
  p.setPen(Qt::black);
  p.drawLine(x1, kDimensionY, x2, kDimensionY);
  p.drawLine(x1, kDimensionY - 3, x1, kDimensionY + 3);
  p.drawLine(x2, kDimensionY - 3, x2, kDimensionY + 3);
  p.drawText(QRect(x1, kDimensionY + 1, x2 - x1, kSketchHeight - kDimensionY - 1), Qt::AlignHCenter | Qt::AlignTop,
             name);
}

void drawBand(QPainter& p, const QPolygon& outline) {
  p.setPen(kLoadColour);
  p.setBrush(kBandFill);
  p.drawPolygon(outline);
}

}  // namespace

QImage DrawLoadSketch(int loadType) {
  QImage image(kSketchWidth, kSketchHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  QFont font = p.font();
  font.setPixelSize(9);
  p.setFont(font);

  p.setPen(Qt::black);
  p.drawLine(kLeft, kBeamY, kRight, kBeamY);
  drawSupport(p, kLeft);
  drawSupport(p, kRight);

  switch (loadType) {
    case 1: {  // point load F at distance L
      const int x = 42;
      p.setPen(QPen(kLoadColour, 2));
      p.drawLine(x, 4, x, kBeamY - 3);
      p.setPen(kLoadColour);
      p.setBrush(kLoadColour);
      p.drawPolygon(QPolygon({QPoint(x, kBeamY - 1), QPoint(x - 4, kBeamY - 7), QPoint(x + 4, kBeamY - 7)}));
      p.drawText(QRect(x + 5, 2, 20, 12), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("F"));
      drawDimension(p, kLeft, x, QStringLiteral("L"));
      break;
    }
    case 2:  // uniform load q over the span
      drawBand(p, QPolygon(QRect(kLeft, kBandTop, kRight - kLeft, kBeamY - 2 - kBandTop)));
      p.setPen(kLoadColour);
      p.drawText(QRect(kLeft, 2, kRight - kLeft, 12), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("q"));
      break;
    case 3: {  // partial load q from L over x
      const int start = 38;
      const int end = 72;
      drawBand(p, QPolygon(QRect(start, kBandTop, end - start, kBeamY - 2 - kBandTop)));
      p.setPen(kLoadColour);
      p.drawText(QRect(start, 2, end - start, 12), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("q"));
      drawDimension(p, kLeft, start, QStringLiteral("L"));
      drawDimension(p, start, end, QStringLiteral("x"));
      break;
    }
    case 4:  // trapezoidal load falling from li to re
      drawBand(p,
               QPolygon({QPoint(kLeft, 8), QPoint(kRight, 20), QPoint(kRight, kBeamY - 2), QPoint(kLeft, kBeamY - 2)}));
      p.setPen(kLoadColour);
      p.drawText(QRect(0, 0, 20, 10), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("li"));
      p.drawText(QRect(kRight - 12, 8, 20, 10), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("re"));
      break;
    default: break;
  }
  return image;
}

}  // namespace loads
