// Layout units: the program's layouts are given in twips (1 twip = 1/1440 inch).
// Window geometry uses 15 twips per pixel (96 dpi).
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace forms {

inline constexpr int TwipsPerPixel = 15;

// Nearest whole pixel (halves away from zero): 7095 twips -> 473 px, 8 twips -> 1 px.
constexpr int twipsToPixels(int twips) {
  return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

// A rectangle given in twips (left, top, width, height) in pixels.
inline QRect twipsRect(int left, int top, int width, int height) {
  return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Places a control at a position and size given in twips within its parent. Inside a
// forms::Window the position counts from the top left of the window's client area, i.e.
// below its menu bar if it has one; inside a frame it counts from the frame's top left.
void place(QWidget* control, int left, int top, int width, int height);

// Where twips positions start inside `parent`, in pixels: below the menu bar of a
// forms::Window that has one, otherwise (0, 0).
QPoint clientOrigin(const QWidget* parent);

}  // namespace forms
