// The print dialog of the beam "Drucken": the three header lines of every beam report
// (the model's ProjectTitle, Remark1 and Remark2, stored as they are typed) and the
// buttons that print the main results ("Hauptresultate"), the internal forces
// ("Schnittkräfte", with the check boxes "Anzeige Querkraft" and "Anzeige Momente",
// both checked whenever the dialog is loaded) and the diagrams ("Grafik"). Every page
// shows load case 1, which is the active one once a page is printed. The dialog stays
// open after printing, except after the internal forces; "Zurück" unloads it.
#pragma once

#include "base/context.h"
#include "forms/controls.h"
#include "forms/window.h"
#include "print/report_header_boxes.h"

namespace windows {

class PrintDialog : public forms::Window {
  Q_OBJECT
 public:
  explicit PrintDialog(Context& ctx);

 protected:
  void onActivate() override;

 private:
  void printMainResults();
  // "Schnittkräfte": the internal forces page with the curves the check boxes choose;
  // the dialog is unloaded once it is printed.
  void printInternalForces();
  // "Grafik": the diagrams page; the dialog stays open.
  void printDiagrams();

  Context& ctx_;
  ReportHeaderBoxes header_;
  forms::CommandButton* command1_ = nullptr;  // "Zurück"
  forms::CommandButton* command2_ = nullptr;  // "Hauptresultate"
  forms::CommandButton* command3_ = nullptr;  // "Grafik"
  forms::CommandButton* command4_ = nullptr;  // "Schnittkräfte"
  forms::CheckBox* check1_ = nullptr;         // "Anzeige Querkraft"
  forms::CheckBox* check2_ = nullptr;         // "Anzeige Momente"
};

}  // namespace windows
