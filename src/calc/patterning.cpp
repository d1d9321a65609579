#include "calc/patterning.h"

#include <algorithm>

#include "calc/number_text.h"

namespace calc {

bool Patterned(const model::DesignModel& m) { return m.Arrangements[model::ActiveCaseIndex(m)] > 0; }

double PostReaction(const model::DesignModel& m, int support) {
  const int lc = model::ActiveCaseIndex(m);
  return Patterned(m) ? m.SupportReactionMax[support][lc] : m.SupportReaction[support][lc];
}

std::string ArrangementLine(const model::DesignModel& m) {
  if (!Patterned(m)) return {};
  return "Lastanordnung: feldweise (" + std::to_string(m.Arrangements[model::ActiveCaseIndex(m)]) + " Anordnungen)";
}

std::vector<std::string> UpliftLines(const model::DesignModel& m) {
  std::vector<std::string> lines;
  if (!Patterned(m)) return lines;
  const int lc = model::ActiveCaseIndex(m);
  const int supports = std::clamp(m.SpanCount, 0, model::kMaxSpans) + 1;
  for (int i = 1; i <= supports; ++i) {
    const double reaction = m.SupportReactionMin[i][lc];
    if (!(reaction < 0)) continue;
    lines.push_back("Abheben am Auflager " + std::to_string(i) + ": min. Reaktion " +
                    calc::formatNumber(reaction, "#0.00") + " kN");
  }
  return lines;
}

}  // namespace calc
