// A drawing surface for diagrams, in twips.
//
// Lines, boxes and texts are given in twips from the canvas's top left corner, x to the
// right and y downward. The canvas keeps everything drawn on it in a display list and paints
// that list whenever Qt repaints it, so a drawing survives another window passing over it,
// minimising and any repaint; clear() empties the list (the diagram window's "Lösche").
//
// Painting is antialiased. Twips become logical pixels as everywhere in the program
// (forms/twips.h: 15 twips per pixel, 96 logical dpi; Qt's device pixel ratio carries that
// to the screen). A line at a whole pixel position covers that pixel column or row exactly;
// lines are one pixel wide whatever the scale.
//
// The canvas paints no background of its own (see setAutoFillBackground) and lets mouse
// events through, so it can lie under a window's controls; place it with forms::place().
#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <vector>

namespace forms {

class DrawingCanvas : public QWidget {
  Q_OBJECT
 public:
  enum class BoxStyle { Outlined, Filled };

  explicit DrawingCanvas(QWidget* parent = nullptr, const QString& name = {});

  // A line from `from` to `to` (twips).
  void drawLine(QPointF from, QPointF to, const QColor& colour);
  // Many lines of one colour at once (a sampled curve), in twips.
  void drawLines(const std::vector<QLineF>& lines, const QColor& colour);
  // The box with the corners `corner` and `opposite` (twips); a filled box is outlined in
  // its colour as well, so a box of no height still shows as a line.
  void drawBox(QPointF corner, QPointF opposite, const QColor& colour, BoxStyle style = BoxStyle::Outlined);
  // A text whose top left corner stands at `topLeft` (twips), in the given font.
  void drawText(QPointF topLeft, const QString& text, const QColor& colour, const QFont& font);
  // A text in the canvas's own font.
  void drawText(QPointF topLeft, const QString& text, const QColor& colour = Qt::black);

  // Removes everything drawn.
  void clear();

  // Number of lines, boxes and texts drawn since the last clear().
  int itemCount() const { return static_cast<int>(items_.size()); }
  bool isEmpty() const { return items_.empty(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  enum class Kind { Line, Box, FilledBox, Text };
  struct Item {
    Kind kind;
    QLineF twips;  // the two points; for a text its top left in p1
    QRgb colour;
    int text;  // index into texts_ for a text, else -1
  };
  struct TextItem {
    QString text;
    QFont font;
  };

  std::vector<Item> items_;
  std::vector<TextItem> texts_;
};

}  // namespace forms
