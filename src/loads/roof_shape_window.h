// RoofShapeWindow "Dachformbeiwert": the roof shape coefficient on the snow load, from
// the roof form and the pitch.  Opened from the uniform-load window, whose
// pitch entry (kept in the model) it shows; left through "Weiter", which
// stores RoofShapeFactor and has the uniform-load window show it.  The
// coefficient is kept with two decimals.
#pragma once

#include "base/context.h"
#include "forms/controls.h"
#include "forms/window.h"

namespace windows {

class RoofShapeWindow : public forms::Window {
  Q_OBJECT

 public:
  explicit RoofShapeWindow(Context& ctx);

 protected:
  void onActivate() override;

 private:
  void chooseComputed(model::RoofForm form);
  void chooseOther();
  void coefficientChanged();
  void proceed();

  Context& ctx_;
  forms::TextBox* pitchBox_ = nullptr;              // Text1, pitch in degrees
  forms::OptionButton* gableRoofOption_ = nullptr;  // Option1 "Satteldach"
  forms::OptionButton* monoPitchOption_ = nullptr;  // Option2 "Pultdach"
  forms::OptionButton* otherRoofOption_ = nullptr;  // Option3 "Andere"
  forms::TextBox* coefficientBox_ = nullptr;        // Text2, coefficient
  forms::CommandButton* nextButton_ = nullptr;      // Command1 "Weiter"
};

}  // namespace windows
