#include "print/diagrams_report.h"

namespace reports {

void WriteDiagramsReport(forms::print::Document& doc, const model::DesignModel&, const QDateTime&) {
  if (!doc.pages().back().items().empty()) doc.newPage();
  doc.moveTo(0, 0);
}

forms::print::Document DiagramsReport(const model::DesignModel& m, const forms::print::FontMetrics& metrics,
                                      const QDateTime& printedAt) {
  forms::print::Document doc(metrics);
  WriteDiagramsReport(doc, m, printedAt);
  doc.endDocument();
  return doc;
}

}  // namespace reports
