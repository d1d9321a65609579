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
  // Creep number by exposure and moisture when built in.
  forms::OptionButton* protectedDryOption_ = nullptr;  // Option1
  forms::OptionButton* protectedWetOption_ = nullptr;  // Option2
  forms::OptionButton* otherDryOption_ = nullptr;      // Option3
  forms::OptionButton* otherWetOption_ = nullptr;      // Option4
  // Share of creep-effective loads.
  forms::OptionButton* automaticShareOption_ = nullptr;  // Option5
  forms::OptionButton* estimatedShareOption_ = nullptr;  // Option6 "Schätzung generell"
  forms::CheckBox* livingSpaceCheck_ = nullptr;          // Check1 "Nutzlast in Wohnraum"
  forms::TextBox* automaticShareBox_ = nullptr;          // Text2
  forms::TextBox* estimatedShareBox_ = nullptr;          // Text3
  forms::Label* estimatedSharePercentLabel_ = nullptr;   // Label9 "%"
  forms::TextBox* creepFactorBox_ = nullptr;             // Text1 "Kriechen"
  forms::CommandButton* continueButton_ = nullptr;       // Command1 "Weiter"
};

}  // namespace windows
