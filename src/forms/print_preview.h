// "Seitenansicht": a report's pages on the screen, drawn by the renderer that prints them
// on a printer set up as the print run sets it up, so the preview shows exactly what is
// printed. The user prints from here ("Drucken") or goes back without printing ("Zurück").
//
//   forms::print::PrintPreview preview(doc, QStringLiteral("Hauptresultate"), parent);
//   if (preview.exec() == QDialog::Accepted) target.print(doc, ...);
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

#include "forms/print_page.h"

class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace forms::print {

class PrintPreview : public QDialog {
  Q_OBJECT
 public:
  // `document` must outlive the dialog.
  PrintPreview(const Document& document, const QString& reportName, QWidget* parent = nullptr);
  ~PrintPreview() override;

  // The pages the preview shows.
  int pageCount() const;
  QPrintPreviewWidget* previewWidget() const { return preview_; }

 private:
  const Document& document_;
  std::unique_ptr<QPrinter> printer_;
  QPrintPreviewWidget* preview_ = nullptr;
  QPushButton* printButton_ = nullptr;  // "Drucken"
  QPushButton* backButton_ = nullptr;   // "Zurück"
};

}  // namespace forms::print
