// The font of printed reports and how wide and high it is on the page.
//
// Reports are set in Liberation Sans, which has the glyph widths of Arial (and of
// Helvetica), so that tab columns and texts land where a layout made for Arial puts them.
// All lengths are in twips (1/1440 inch): the page is measured at 1440 dots per inch, where
// one device pixel is one twip and a font of s points is 20·s pixels high (one em).
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <map>
#include <tuple>

namespace forms::print {

// The report font at `size` points, optionally bold and italic.
struct Font {
  double size = 10;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const Font&, const Font&) = default;
  friend bool operator<(const Font& a, const Font& b) {
    return std::tie(a.size, a.bold, a.italic) < std::tie(b.size, b.bold, b.italic);
  }
};

// What a page asks about its font. Lengths in twips.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // The width of one tab column: the printer's average character width of the font.
  virtual double averageCharWidth(const Font& font) const = 0;
  // The distance from one text line to the next.
  virtual double lineHeight(const Font& font) const = 0;
  // How far the print position moves when `text` is printed.
  virtual double textWidth(const Font& font, const QString& text) const = 0;
};

// Liberation Sans measured as it is drawn on the page: at 1440 dots per inch and without
// hinting, so the numbers are the same for a printer, a PDF file and a batch program.
// Needs a QGuiApplication (the offscreen platform will do; no display).
//
// The average character width is the one a Windows printer reports for Arial: the OS/2
// "xAvgCharWidth" of Arial's font tables, which is the mean width of the lowercase letters
// and the space weighted by their frequency in English text (the definition of that value
// in versions 0 to 2 of the OS/2 table). Liberation Sans has the same glyph widths, but its
// newer OS/2 table stores the plain mean over all its glyphs (1187/2048 em instead of
// 904/2048 em), which is what QFontMetricsF::averageCharWidth() reports; columns measured
// with that would lie 31 % further right and run off the page. So the weighted mean is
// computed here from the glyph widths of the font itself.
class LiberationSansMetrics : public FontMetrics {
 public:
  double averageCharWidth(const Font& font) const override;
  double lineHeight(const Font& font) const override;
  double textWidth(const Font& font, const QString& text) const override;
  // The distance from the top of a text line to the baseline.
  double ascent(const Font& font) const;

  // The Qt font pages are drawn with: Liberation Sans, 20·size pixels, unhinted.
  static QFont qtFont(const Font& font);
  // Whether the system has Liberation Sans (Debian package fonts-liberation2); without it
  // Qt draws and measures a substitute.
  static bool isInstalled();

 private:
  struct Measured {
    QFontMetricsF metrics;
    double averageCharWidth;
  };
  const Measured& measured(const Font& font) const;

  mutable std::map<Font, Measured> cache_;
};

// Metrics without any font, for tests that must not depend on what is installed: every
// character is as wide as the average character of Arial (904/2048 em, 88.3 twips at
// 10 points) and lines are 1.15 em apart (Arial's ascent, descent and line gap,
// (1854 + 434 + 67)/2048 em; 230 twips at 10 points).
class FixedFontMetrics : public FontMetrics {
 public:
  static constexpr double kAverageWidthPerEm = 904.0 / 2048.0;
  static constexpr double kLineHeightPerEm = 2355.0 / 2048.0;

  double averageCharWidth(const Font& font) const override;
  double lineHeight(const Font& font) const override;
  double textWidth(const Font& font, const QString& text) const override;
};

// Twips per point, and the em of a font of `points` in twips.
inline constexpr double kTwipsPerPoint = 20.0;
constexpr double emTwips(double points) { return points * kTwipsPerPoint; }

}  // namespace forms::print
