// Members for the tests of the printed pages: load case 1 built up in a few lines and
// analysed as the main window's "Weiter" analyses it.
#pragma once

#include <QColor>
#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "forms/print_page.h"

#include "model/analysis.h"
#include "model/design_model.h"

namespace reports::testing {

// The time the test pages are printed at.
inline const QDateTime kPrintTime(QDate(2026, 12, 13), QTime(10, 30));

// Fixed metrics: every character 904/2048 em wide, lines 2355/2048 em apart. In twips:
inline constexpr double kColumn10 = 904.0 / 2048.0 * 200.0;  // 88.28 at 10 points
inline constexpr double kColumn8 = 904.0 / 2048.0 * 160.0;   // 70.63 at 8 points
inline constexpr double kLine10 = 2355.0 / 2048.0 * 200.0;   // 229.98
inline constexpr double kLine8 = 2355.0 / 2048.0 * 160.0;    // 183.98
inline constexpr double kTwips = 1e-6;                       // positions computed the same way

inline bool near(double a, double b, double tolerance = 1e-6) { return std::abs(a - b) <= tolerance; }

struct Member {
  model::DesignModel m = model::StartModel();

  explicit Member(std::initializer_list<double> spans, double uniformLoad = 0) {
    m.MemberKind = "T";
    m.LoadCaseCount = 1;
    m.ActiveLoadCase = 1;
    m.SpanCount = static_cast<int>(spans.size());
    int i = 1;
    for (double L : spans) {
      m.SpanLength[i] = L;
      m.StiffnessRatio[i] = 1;
      ++i;
    }
    m.UniformLoad[1] = uniformLoad;
    m.ProjectTitle = "Neubau Halle Nord";
    m.Remark1 = "Pos. 12 Deckenbalken";
    m.Remark2 = "Variante 2";
  }
  Member& Cantilevers(double left, double right) {
    m.CantileverLength[1] = left;
    m.CantileverLength[2] = right;
    if (left > 0) m.LeftEnd = model::kCantilever;
    if (right > 0) m.RightEnd = model::kCantilever;
    return *this;
  }
  Member& Ends(int left, int right) {
    m.LeftEnd = left;
    m.RightEnd = right;
    return *this;
  }
  Member& Add(int span, int type, double v1, double v2 = 0, double a = 0, double c = 0) {
    const int row = ++m.LoadCount[m.ActiveLoadCase];
    m.LoadTable[row][m.ActiveLoadCase] = model::Load{span, type, v1, v2, a, c};
    return *this;
  }
  Member& Run() {
    model::ClearCantileverResults(m);
    model::RunAnalysis(m);
    return *this;
  }
};

// The lines of one colour on a page, and the highest and lowest y they reach.
inline std::vector<forms::print::PrintedLine> linesIn(const forms::print::Page& p, const QColor& colour) {
  std::vector<forms::print::PrintedLine> out;
  for (const forms::print::PrintedLine& l : p.lines())
    if (l.colour == colour) out.push_back(l);
  return out;
}

inline std::pair<double, double> yRange(const std::vector<forms::print::PrintedLine>& lines) {
  double top = std::numeric_limits<double>::infinity();
  double bottom = -top;
  for (const forms::print::PrintedLine& l : lines) {
    top = std::min({top, l.y1, l.y2});
    bottom = std::max({bottom, l.y1, l.y2});
  }
  return {top, bottom};
}

}  // namespace reports::testing
