// What both print dialogs share: the heading "Ausgabe an den Drucker" and the
// three header lines of every report (the model's ProjectTitle, Remark1 and
// Remark2), stored into the model as they are typed, each at most 60
// characters and without control characters (model/header_lines.h); and
// printing a page.
//
//   ReportHeaderBoxes header(this, ctx.model);  // in the dialog's constructor
//   header.fill();                              // in onActivate()
#pragma once

#include "base/context.h"
#include "forms/controls.h"
#include "forms/print_page.h"
#include "forms/window.h"
#include "model/design_model.h"
#include "model/header_lines.h"

#include <QString>

#include <string>

namespace windows {

class ReportHeaderBoxes {
 public:
  // Each header line holds at most this many characters.
  static constexpr int kHeaderLength = model::kHeaderLineLength;

  ReportHeaderBoxes(forms::Window* dialog, model::DesignModel& m);

  // Shows the model's lines; showing them changes nothing in the model, not
  // even for a line longer than a box holds (which the box shows cut).
  void fill();

 private:
  void store(forms::TextBox* box, std::string model::DesignModel::*field);

  model::DesignModel& m_;
  bool filling_ = false;                       // the boxes are being filled from the model
  forms::TextBox* projectTitleBox_ = nullptr;  // Text1, ProjectTitle
  forms::TextBox* remark1Box_ = nullptr;       // Text2, Remark1
  forms::TextBox* remark2Box_ = nullptr;       // Text3, Remark2
};

// Prints a page of load case 1 on the program's print target. Once it is
// printed, load case 1 is the active one; a print run that was cancelled or
// failed changes nothing. True when the page was printed.
bool PrintLoadCaseOnePage(Context& ctx, const forms::print::Document& page, const QString& reportName);

}  // namespace windows
