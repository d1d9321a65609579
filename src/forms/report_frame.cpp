#include "forms/report_frame.h"

#include <algorithm>

namespace forms::print {

namespace {

constexpr double kTwipsPerScreenPixel = 15.0;  // 1440 / 96

}  // namespace

void writeReportTitle(Document& doc, const QString& title, int linesBefore, int linesAfter) {
  doc.setFontSize(18).emptyLines(linesBefore);
  doc.setBold(true).lineAt(3, title);
  doc.setFontSize(10).setBold(false).setItalic(false).emptyLines(linesAfter);
}

void writeReportProject(Document& doc, const QString& projectTitle, const QString& remark1, const QString& remark2) {
  doc.at(5, QStringLiteral("Objekt: ")).lineAt(15, projectTitle);
  doc.lineAt(15, remark1);
  doc.lineAt(15, remark2);
}

void writeDisclaimer(Document& doc) { doc.setFontSize(8).lineAt(7, kDisclaimer); }

void writePrintDate(Document& doc, int column, const QString& dateTime) { doc.lineAt(column, dateTime); }

void writeWindowImage(Document& doc, const QImage& image) {
  if (image.isNull()) return;
  const QSizeF pixels = image.deviceIndependentSize();
  double width = pixels.width() * kTwipsPerScreenPixel;
  double height = pixels.height() * kTwipsPerScreenPixel;
  const double shrink = std::min({1.0, kPageWidth / width, kPageHeight / height});
  width *= shrink;
  height *= shrink;
  doc.drawImage(QRectF(0, 0, width, height), image);
}

}  // namespace forms::print
