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
  forms::CommandButton* backButton_ = nullptr;            // Command1 "Zurück"
  forms::CommandButton* mainResultsButton_ = nullptr;     // Command2 "Hauptresultate"
  forms::CommandButton* diagramsButton_ = nullptr;        // Command3 "Grafik"
  forms::CommandButton* internalForcesButton_ = nullptr;  // Command4 "Schnittkräfte"
  forms::CheckBox* showShearBox_ = nullptr;               // Check1 "Anzeige Querkraft"
  forms::CheckBox* showMomentsBox_ = nullptr;             // Check2 "Anzeige Momente"
};

}  // namespace windows
