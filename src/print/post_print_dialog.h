// The print dialog of the post window "Drucken": the three header lines of
// every report (the model's ProjectTitle, Remark1 and Remark2, shared with
// the beam's print dialog and stored as they are typed) and "Drucken", which
// prints the post report of what the post window shows (DesignModel::Post)
// and closes the dialog. "Zurück" unloads it.
#pragma once

#include "base/context.h"
#include "forms/controls.h"
#include "forms/window.h"

namespace windows {

class Form20 : public forms::Window {
  Q_OBJECT
 public:
  explicit Form20(Context& ctx);

  // Each header line holds at most this many characters.
  static constexpr int kHeaderLength = 60;

 protected:
  void onActivate() override;

 private:
  void storeHeader(forms::TextBox* box, std::string model::DesignModel::*field);
  void printPost();

  Context& ctx_;
  bool filling_ = false;  // the boxes are being filled from the model
  forms::TextBox* text1_ = nullptr;
  forms::TextBox* text2_ = nullptr;
  forms::TextBox* text3_ = nullptr;
  forms::CommandButton* command1_ = nullptr;  // "Zurück"
  forms::CommandButton* command2_ = nullptr;  // "Drucken"
};

}  // namespace windows
