// Time to write a full report page (frame, a table of numbers down to the footer and a
// sketch of 200 lines) into the page model, and to write it and render it as a PDF.
#include <benchmark/benchmark.h>

#include <QBuffer>

#include "forms/print_font_metrics.h"
#include "forms/print_page.h"
#include "forms/print_renderer.h"
#include "forms/report_frame.h"

namespace {

forms::print::Document FullPage(const forms::print::FontMetrics& metrics) {
  forms::print::Document doc(metrics);
  forms::print::writeReportTitle(doc, QStringLiteral("Bemessung von GLT"));
  forms::print::writeReportProject(doc, QStringLiteral("Neubau Mehrfamilienhaus"), QStringLiteral("Pos. 12 Deckenbalken"),
                            QStringLiteral("Variante 2"));
  doc.emptyLines(1).setBold(true).lineAt(5, QStringLiteral("Mögliche Dimensionen")).setBold(false);
  for (int row = 0; doc.currentY() < 13500; ++row)
    for (int column = 5; column <= 85; column += 10) {
      doc.at(column, QString::number(100.0 + row * 1.25 + column, 'f', 2));
      if (column == 85) doc.endLine();
    }
  for (int i = 0; i < 200; ++i) doc.drawLine(680 + 35 * i, 8390, 715 + 35 * i, 8390 - 5 * (i % 40), QColor(0, 255, 0));
  doc.moveTo(680, 14500).setFontSize(8).endLine();
  forms::print::writeDisclaimer(doc);
  forms::print::writePrintDate(doc, 90, QStringLiteral("05.03.24 09:07"));
  doc.endDocument();
  return doc;
}

void BM_BuildPage(benchmark::State& state) {
  forms::print::LiberationSansMetrics metrics;
  for (auto _ : state) benchmark::DoNotOptimize(FullPage(metrics));
}
BENCHMARK(BM_BuildPage)->Unit(benchmark::kMillisecond);

void BM_BuildAndRenderPdf(benchmark::State& state) {
  forms::print::LiberationSansMetrics metrics;
  qint64 bytes = 0;
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!forms::print::writePdf(FullPage(metrics), buffer, QStringLiteral("Bench"))) state.SkipWithError("PDF failed");
    bytes = buffer.size();
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildAndRenderPdf)->Unit(benchmark::kMillisecond);

}  // namespace
