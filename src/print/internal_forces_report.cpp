#include "print/internal_forces_report.h"

namespace reports {

void WriteInternalForcesReport(forms::print::Document& doc, const model::DesignModel&, bool, bool, const QDateTime&) {
  if (!doc.pages().back().items().empty()) doc.newPage();
  doc.moveTo(0, 0);
}

forms::print::Document InternalForcesReport(const model::DesignModel& m, const forms::print::FontMetrics& metrics,
                                            bool showShear, bool showMoments, const QDateTime& printedAt) {
  forms::print::Document doc(metrics);
  WriteInternalForcesReport(doc, m, showShear, showMoments, printedAt);
  doc.endDocument();
  return doc;
}

}  // namespace reports
