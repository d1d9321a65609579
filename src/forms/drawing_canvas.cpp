#include "forms/drawing_canvas.h"

#include "forms/twips.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// Twips to logical pixels: the centre of pixel column c is c + 0.5, so that a line drawn
// at a whole pixel position fills that column instead of half of two.
QTransform twipsToPixelCentres() {
  QTransform t;
  t.translate(0.5, 0.5);
  t.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
  return t;
}

}  // namespace

DrawingCanvas::DrawingCanvas(QWidget* parent, const QString& name) : QWidget(parent) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DrawingCanvas::drawLine(QPointF from, QPointF to, const QColor& colour) {
  if (!finite(from) || !finite(to)) return;
  items_.push_back({Kind::Line, QLineF(from, to), colour.rgba(), -1});
  update();
}

void DrawingCanvas::drawLines(const std::vector<QLineF>& lines, const QColor& colour) {
  items_.reserve(items_.size() + lines.size());
  for (const QLineF& line : lines) {
    if (finite(line.p1()) && finite(line.p2())) items_.push_back({Kind::Line, line, colour.rgba(), -1});
  }
  update();
}

void DrawingCanvas::drawBox(QPointF corner, QPointF opposite, const QColor& colour, BoxStyle style) {
  if (!finite(corner) || !finite(opposite)) return;
  const Kind kind = style == BoxStyle::Filled ? Kind::FilledBox : Kind::Box;
  items_.push_back({kind, QLineF(corner, opposite), colour.rgba(), -1});
  update();
}

void DrawingCanvas::drawText(QPointF topLeft, const QString& text, const QColor& colour, const QFont& font) {
  if (!finite(topLeft)) return;
  texts_.push_back({text, font});
  items_.push_back({Kind::Text, QLineF(topLeft, topLeft), colour.rgba(), static_cast<int>(texts_.size()) - 1});
  update();
}

void DrawingCanvas::drawText(QPointF topLeft, const QString& text, const QColor& colour) {
  drawText(topLeft, text, colour, font());
}

void DrawingCanvas::clear() {
  items_.clear();
  texts_.clear();
  update();
}

void DrawingCanvas::paintEvent(QPaintEvent*) {
  if (items_.empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QTransform toPixels = twipsToPixelCentres();
  painter.setTransform(toPixels);

  // Runs of lines of one colour go to the painter in one call: a curve is thousands of
  // short segments.
  std::vector<QLineF> run;
  QRgb runColour = 0;
  const auto flush = [&] {
    if (run.empty()) return;
    QPen pen(QColor::fromRgba(runColour));
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.drawLines(run.data(), static_cast<int>(run.size()));
    run.clear();
  };

  for (const Item& item : items_) {
    if (item.kind == Kind::Line) {
      if (!run.empty() && item.colour != runColour) flush();
      runColour = item.colour;
      run.push_back(item.twips);
      continue;
    }
    flush();
    const QColor colour = QColor::fromRgba(item.colour);
    if (item.kind == Kind::Text) {
      // Fonts keep their size in points: the text is placed in pixels, not scaled.
      const TextItem& t = texts_[static_cast<std::size_t>(item.text)];
      const QPointF at = toPixels.map(item.twips.p1()) - QPointF(0.5, 0.5);
      painter.save();
      painter.resetTransform();
      painter.setFont(t.font);
      painter.setPen(colour);
      painter.drawText(at + QPointF(0, QFontMetricsF(t.font).ascent()), t.text);
      painter.restore();
      continue;
    }
    // In pixels: the box covers the pixels of both corners and everything between; its
    // outline is one pixel wide with square corners.
    const QRectF box = QRectF(toPixels.map(item.twips.p1()), toPixels.map(item.twips.p2()))
                           .normalized()
                           .adjusted(-0.5, -0.5, 0.5, 0.5);
    painter.save();
    painter.resetTransform();
    if (item.kind == Kind::FilledBox) {
      painter.fillRect(box, colour);
    } else {
      const qreal w = std::min<qreal>(1, box.width() / 2);
      const qreal h = std::min<qreal>(1, box.height() / 2);
      painter.fillRect(QRectF(box.left(), box.top(), box.width(), h), colour);
      painter.fillRect(QRectF(box.left(), box.bottom() - h, box.width(), h), colour);
      painter.fillRect(QRectF(box.left(), box.top() + h, w, box.height() - 2 * h), colour);
      painter.fillRect(QRectF(box.right() - w, box.top() + h, w, box.height() - 2 * h), colour);
    }
    painter.restore();
  }
  flush();
}

}  // namespace forms
