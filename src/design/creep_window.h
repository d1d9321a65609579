// The creep window "Kriechen": the creep number from the member's exposure
// and moisture when built in, the share of creep-effective loads, and the
// creep factor 1 + phi × psi handed to the design results window.
#pragma once

#include <optional>

#include "base/context.h"
#include "calc/creep.h"
#include "forms/controls.h"
#include "forms/window.h"

namespace windows {

class CreepWindow : public forms::Window {
  Q_OBJECT
 public:
  explicit CreepWindow(Context& ctx);

 protected:
  void onActivate() override;

 private:
  void computeCreepFactor();
  void continueClicked();
  calc::CreepNumberOption selectedCreepNumber() const;

  Context& ctx_;
  // The choices the window was last left with (or a project file holds),
  // taken over when it opens; the tick and a typed factor on the first
  // activation, after the rules that set them.
  std::optional<model::CreepChoices> restore_;
  // "Kriechen" as last computed: a different text was typed by the user.
  QString computedFactor_;
  forms::OptionButton* option1_ = nullptr;
  forms::OptionButton* option2_ = nullptr;
  forms::OptionButton* option3_ = nullptr;
  forms::OptionButton* option4_ = nullptr;
  forms::OptionButton* option5_ = nullptr;
  forms::OptionButton* option6_ = nullptr;
  forms::CheckBox* check1_ = nullptr;
  forms::TextBox* text1_ = nullptr;
  forms::TextBox* text2_ = nullptr;
  forms::TextBox* text3_ = nullptr;
  forms::Label* text3Percent_ = nullptr;
  forms::CommandButton* command1_ = nullptr;
};

}  // namespace windows
