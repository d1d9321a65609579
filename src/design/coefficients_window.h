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
  forms::OptionButton* longTermOnlyOption_ = nullptr;       // Option1
  forms::OptionButton* longAndShortTermOption_ = nullptr;   // Option2
  forms::OptionButton* longTermAndImpactOption_ = nullptr;  // Option3
  forms::OptionButton* protectedOption_ = nullptr;          // Option4
  forms::OptionButton* weatheredOption_ = nullptr;          // Option5
  forms::OptionButton* wetOption_ = nullptr;                // Option6
  forms::OptionButton* continuousOption_ = nullptr;         // Option13
  forms::OptionButton* restraintsOption_ = nullptr;         // Option14 "Kipphalterung"
  forms::Label* spacingLabel_ = nullptr;                    // Label1
  forms::TextBox* restraintSpacingBox_ = nullptr;           // Text2
  forms::CommandButton* continueButton_ = nullptr;          // Command1 "Weiter"
};

}  // namespace windows
