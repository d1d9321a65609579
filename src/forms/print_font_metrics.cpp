#include "forms/print_font_metrics.h"

#include <QFontInfo>

#include <algorithm>
#include <cmath>

namespace forms::print {

namespace {

const QString kFamily = QStringLiteral("Liberation Sans");

// Frequency weights (per 1000 letters and spaces of English text) of the lowercase letters
// and the space, as used for the average character width "xAvgCharWidth" in versions 0 to 2
// of the OS/2 font table of OpenType and TrueType fonts. They add up to 1000.
struct Weight {
  char character;
  int weight;
};
constexpr Weight kWeights[] = {
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
    {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
    {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166},
};

}  // namespace

QFont LiberationSansMetrics::qtFont(const Font& font) {
  QFont result(kFamily);
  result.setStyleHint(QFont::SansSerif);
  // 1 pixel = 1 twip: a font of s points is 20·s pixels (sizes in steps of 0.05 point).
  result.setPixelSize(std::max(1, static_cast<int>(std::lround(emTwips(font.size)))));
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setHintingPreference(QFont::PreferNoHinting);
  result.setKerning(false);
  return result;
}

bool LiberationSansMetrics::isInstalled() { return QFontInfo(qtFont(Font{})).family() == kFamily; }

const LiberationSansMetrics::Measured& LiberationSansMetrics::measured(const Font& font) const {
  auto found = cache_.find(font);
  if (found != cache_.end()) return found->second;
  QFontMetricsF metrics(qtFont(font));
  double weighted = 0;
  for (const Weight& w : kWeights) weighted += w.weight * metrics.horizontalAdvance(QLatin1Char(w.character));
  return cache_.emplace(font, Measured{metrics, weighted / 1000.0}).first->second;
}

double LiberationSansMetrics::averageCharWidth(const Font& font) const { return measured(font).averageCharWidth; }

double LiberationSansMetrics::lineHeight(const Font& font) const { return measured(font).metrics.lineSpacing(); }

double LiberationSansMetrics::textWidth(const Font& font, const QString& text) const {
  return measured(font).metrics.horizontalAdvance(text);
}

double LiberationSansMetrics::ascent(const Font& font) const { return measured(font).metrics.ascent(); }

double FixedFontMetrics::averageCharWidth(const Font& font) const { return kAverageWidthPerEm * emTwips(font.size); }

double FixedFontMetrics::lineHeight(const Font& font) const { return kLineHeightPerEm * emTwips(font.size); }

double FixedFontMetrics::textWidth(const Font& font, const QString& text) const {
  return averageCharWidth(font) * static_cast<double>(text.size());
}

}  // namespace forms::print
