// The coefficients window "Beiwerte": load duration Cd, timber moisture Cw
// and the lateral stability case of the compression edge.
#pragma once

#include "base/context.h"
#include "forms/controls.h"
#include "forms/window.h"

namespace windows {

class CoefficientsWindow : public forms::Window {
  Q_OBJECT
 public:
  explicit CoefficientsWindow(Context& ctx);

 private:
  void continueClicked();
  void showRestraintSpacing(bool visible);

  Context& ctx_;
  forms::Frame* durationFrame_ = nullptr;
  forms::Frame* moistureFrame_ = nullptr;
  forms::Frame* tiltFrame_ = nullptr;
  forms::OptionButton* option1_ = nullptr;
  forms::OptionButton* option2_ = nullptr;
  forms::OptionButton* option3_ = nullptr;
  forms::OptionButton* option4_ = nullptr;
  forms::OptionButton* option5_ = nullptr;
  forms::OptionButton* option6_ = nullptr;
  forms::OptionButton* option13_ = nullptr;
  forms::OptionButton* option14_ = nullptr;
  forms::Label* spacingLabel_ = nullptr;
  forms::TextBox* text2_ = nullptr;
  forms::CommandButton* command1_ = nullptr;
};

}  // namespace windows
