// Where a finished report goes: a printer or a PDF file, behind an interface so that window
// tests can keep the pages instead (like forms::MessageBoxes).
//
//   switch (ctx.printer.print(doc, QStringLiteral("Hauptresultate"), ctx.messages)) { ... }
//
// A print run that the user cancels prints nothing and shows nothing; one that fails shows
// one error box ("Fehler") and prints nothing. Neither touches anything else.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "forms/print_page.h"

class QDate;
class QPrinter;
class QWidget;

namespace forms {
class MessageBoxes;
}

namespace forms::print {

class Clock;

enum class PrintOutcome { Printed, Cancelled, Failed };

class PrintTarget {
 public:
  virtual ~PrintTarget() = default;

  // Asks the user where the report goes and prints it there. `reportName` names the print
  // job and the default PDF file ("Hauptresultate"). A failure is shown through `messages`.
  PrintOutcome print(const Document& document, const QString& reportName, forms::MessageBoxes& messages);

  // The error texts of a failed print run.
  static QString printerFailedText(const QString& printerName);

  // Sets a printer to the report page as every print run does (and the preview): A4
  // portrait with margins of kPageMarginInch, the document's colour mode, the job named
  // "Dimtra <report>".
  static void setUpPrinter(QPrinter& printer, const Document& document, const QString& reportName);

  // A job sent to a printer: whether its pages were drawn, and the printer's state once it
  // was sent. A printer in the state Error or Aborted (a queue that does not accept jobs)
  // has printed nothing: the run failed with printerFailedText().
  static bool printerRefusedJob(bool rendered, int printerState);
  static QString fileFailedText(const QString& path);

 protected:
  struct Delivery {
    PrintOutcome outcome = PrintOutcome::Printed;
    QString failure;  // the message of a failed run
  };
  virtual Delivery deliver(const Document& document, const QString& reportName) = 0;

  // Writes the PDF file; a failure carries fileFailedText().
  static Delivery deliverPdf(const Document& document, const QString& path, const QString& reportName);
};

// The platform's print dialog (in German with the program's translations), where the user
// picks a printer or printing to a PDF file. On a system without any printer the user is
// asked at once for the name of a PDF file, proposed as "~/Dimtra <report> <yyyy-MM-dd>.pdf".
class QtPrintTarget : public PrintTarget {
 public:
  // parent: the window the dialogs belong to; when null, the active window.
  explicit QtPrintTarget(const Clock& clock, QWidget* parent = nullptr) : clock_(clock), parent_(parent) {}

  static bool systemHasPrinter();
  static QString defaultPdfPath(const QString& reportName, const QDate& date);

 protected:
  Delivery deliver(const Document& document, const QString& reportName) override;

 private:
  Delivery deliverToPrinter(const Document& document, const QString& reportName, QWidget* parent);
  Delivery deliverToChosenFile(const Document& document, const QString& reportName, QWidget* parent);

  const Clock& clock_;
  QWidget* parent_;
};

// Keeps every printed document and prints nothing; the next runs can be scripted to be
// cancelled or to fail. With a PDF path each printed document is also written there (and
// a file that cannot be written fails like the real one).
class RecordingPrintTarget : public PrintTarget {
 public:
  // The outcome of every following run (Printed by default); `failure` is the message of
  // a failed run.
  void setAnswer(PrintOutcome outcome, const QString& failure = QString());
  void setPdfPath(const QString& path) { pdfPath_ = path; }
  // Every following run goes to a printer that is left in `printerState` (a QPrinter::
  // PrinterState) once the job was sent: Error or Aborted refuse it, as a print queue that
  // does not accept jobs; Idle (the default) and Active print.
  void setPrinterState(int printerState) { printerState_ = printerState; }

  const std::vector<Document>& printed() const { return printed_; }
  int count() const { return static_cast<int>(printed_.size()); }
  const Document& last() const { return printed_.back(); }
  const QStringList& reportNames() const { return reportNames_; }
  // Every run, printed or not.
  int runs() const { return runs_; }

 protected:
  Delivery deliver(const Document& document, const QString& reportName) override;

 private:
  PrintOutcome answer_ = PrintOutcome::Printed;
  QString failure_;
  QString pdfPath_;
  int printerState_ = 0;  // QPrinter::Idle
  std::vector<Document> printed_;
  QStringList reportNames_;
  int runs_ = 0;
};

}  // namespace forms::print
