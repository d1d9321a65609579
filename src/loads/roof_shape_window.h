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
  forms::TextBox* text1_ = nullptr;           // pitch, degrees
  forms::OptionButton* option1_ = nullptr;    // "Satteldach"
  forms::OptionButton* option2_ = nullptr;    // "Pultdach"
  forms::OptionButton* option3_ = nullptr;    // "Andere"
  forms::TextBox* text2_ = nullptr;           // coefficient
  forms::CommandButton* command1_ = nullptr;  // "Weiter"
};

}  // namespace windows
