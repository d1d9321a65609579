#include "forms/print_target.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "forms/message_boxes.h"
#include "forms/print_clock.h"
#include "forms/print_renderer.h"

namespace forms::print {

// ---- PrintTarget ---------------------------------------------------------------------------

PrintOutcome PrintTarget::print(const Document& document, const QString& reportName, forms::MessageBoxes& messages) {
  const Delivery delivery = deliver(document, reportName);
  if (delivery.outcome == PrintOutcome::Failed) messages.error(delivery.failure);
  return delivery.outcome;
}

QString PrintTarget::printerFailedText(const QString& printerName) {
  const QString printer =
      printerName.isEmpty() ? QStringLiteral("Der Drucker") : QStringLiteral("Der Drucker \"%1\"").arg(printerName);
  return printer + QStringLiteral(" ist nicht bereit!\nDer Bericht wurde nicht gedruckt.");
}

QString PrintTarget::fileFailedText(const QString& path) {
  return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden!\nDer Bericht wurde nicht gespeichert.")
      .arg(QDir::toNativeSeparators(path));
}

void PrintTarget::setUpPrinter(QPrinter& printer, const Document& document, const QString& reportName) {
  printer.setDocName(QStringLiteral("Dimtra ") + reportName);
  const double margin = kPageMarginInch;
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(margin, margin, margin, margin), QPageLayout::Inch));
  printer.setColorMode(document.colourMode() ? QPrinter::Color : QPrinter::GrayScale);
}

bool PrintTarget::printerRefusedJob(bool rendered, int printerState) {
  return !rendered || printerState == QPrinter::Error || printerState == QPrinter::Aborted;
}

PrintTarget::Delivery PrintTarget::deliverPdf(const Document& document, const QString& path,
                                              const QString& reportName) {
  if (path.isEmpty() || !writePdf(document, path, QStringLiteral("Dimtra ") + reportName))
    return {PrintOutcome::Failed, fileFailedText(path)};
  return {PrintOutcome::Printed, {}};
}

// ---- QtPrintTarget -------------------------------------------------------------------------

bool QtPrintTarget::systemHasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QString QtPrintTarget::defaultPdfPath(const QString& reportName, const QDate& date) {
  QString name = QStringLiteral("Dimtra %1 %2.pdf").arg(reportName, date.toString(QStringLiteral("yyyy-MM-dd")));
  name.replace(QLatin1Char('/'), QLatin1Char('-'));
  return QDir(QDir::homePath()).filePath(name);
}

PrintTarget::Delivery QtPrintTarget::deliver(const Document& document, const QString& reportName) {
  QWidget* parent = parent_ ? parent_ : QApplication::activeWindow();
  return systemHasPrinter() ? deliverToPrinter(document, reportName, parent)
                            : deliverToChosenFile(document, reportName, parent);
}

PrintTarget::Delivery QtPrintTarget::deliverToPrinter(const Document& document, const QString& reportName,
                                                      QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  setUpPrinter(printer, document, reportName);

  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Drucken"));
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  if (dialog.exec() != QDialog::Accepted) return {PrintOutcome::Cancelled, {}};

  // Printing to a file writes the same PDF as on a system without printers.
  if (printer.outputFormat() == QPrinter::PdfFormat) return deliverPdf(document, printer.outputFileName(), reportName);
  if (!printer.isValid()) return {PrintOutcome::Failed, printerFailedText(printer.printerName())};
  // A queue that is stopped or in error takes no job: nothing is sent to it.
  if (printerRefusedJob(true, QPrinterInfo(printer).state()))
    return {PrintOutcome::Failed, printerFailedText(printer.printerName())};
  // A job the printer refuses leaves it in the state Error or Aborted.
  const bool rendered = renderDocument(document, printer);
  if (printerRefusedJob(rendered, printer.printerState()))
    return {PrintOutcome::Failed, printerFailedText(printer.printerName())};
  return {PrintOutcome::Printed, {}};
}

PrintTarget::Delivery QtPrintTarget::deliverToChosenFile(const Document& document, const QString& reportName,
                                                         QWidget* parent) {
  QFileDialog dialog(parent, QStringLiteral("Bericht als PDF-Datei speichern"),
                     defaultPdfPath(reportName, clock_.now().date()), QStringLiteral("PDF-Dateien (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {PrintOutcome::Cancelled, {}};
  return deliverPdf(document, dialog.selectedFiles().constFirst(), reportName);
}

// ---- RecordingPrintTarget ------------------------------------------------------------------

void RecordingPrintTarget::setAnswer(PrintOutcome outcome, const QString& failure) {
  answer_ = outcome;
  failure_ = failure;
}

PrintTarget::Delivery RecordingPrintTarget::deliver(const Document& document, const QString& reportName) {
  ++runs_;
  if (answer_ == PrintOutcome::Cancelled) return {answer_, {}};
  if (answer_ == PrintOutcome::Failed) return {answer_, failure_.isEmpty() ? printerFailedText(QString()) : failure_};
  if (printerRefusedJob(true, printerState_)) return {PrintOutcome::Failed, printerFailedText(QString())};
  if (!pdfPath_.isEmpty()) {
    const Delivery written = deliverPdf(document, pdfPath_, reportName);
    if (written.outcome != PrintOutcome::Printed) return written;
  }
  printed_.push_back(document);
  reportNames_ << reportName;
  return {PrintOutcome::Printed, {}};
}

}  // namespace forms::print
