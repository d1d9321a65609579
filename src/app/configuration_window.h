// The configuration window ConfigurationWindow "Konfiguration": the load unit, kN or kg.
#pragma once

#include "base/context.h"
#include "forms/controls.h"
#include "forms/window.h"

namespace windows {

class ConfigurationWindow : public forms::Window {
  Q_OBJECT
 public:
  explicit ConfigurationWindow(Context& ctx);

 protected:
  // Selects the option of the current unit, which enables "Speichern".
  void onActivate() override;

 private:
  // "Speichern": UnitFactor at once, and rewritten into dimtra.cfg.
  void save();

  Context& ctx_;
  forms::OptionButton* kilonewtonOption_ = nullptr;  // Option1 "kN"
  forms::OptionButton* kilogramOption_ = nullptr;    // Option2 "kg"
  forms::CommandButton* saveButton_ = nullptr;       // Command2 "Speichern"
};

}  // namespace windows
