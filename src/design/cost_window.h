// The cost optimisation window "monetäre Optimierung": for each width of
// the beam table the cheapest of the checked beam products, from a price
// per m3 of each product and the products' width tables, computed when
// "Optimiere" is pressed with the settings of the table the design results
// window confirmed (W zul, Dauer, Feuchte, Kriechen, Kerve).
//
// Opened without blocking by "Optimiere" of the design results window.
#pragma once

#include <array>
#include <vector>

#include "base/context.h"
#include "forms/controls.h"
#include "forms/window.h"

namespace windows {

class CostWindow : public forms::Window {
  Q_OBJECT
 public:
  explicit CostWindow(Context& ctx);

  static constexpr int kProducts = 4;  // GLT, RAV, BLC, GRD II
  static constexpr int kRows = 7;      // widths 100 .. 220 mm

 private:
  void optimise();

  Context& ctx_;
  std::array<forms::CheckBox*, kProducts> productBoxes_{};  // Check1 .. Check4
  std::array<forms::TextBox*, kProducts> priceBoxes_{};     // Text1 .. Text4
  std::vector<forms::Label*> priceUnitLabels_;              // Label1(0..3), "Fr./m3"
  std::vector<forms::Label*> widthLabels_;                  // Label2(0..7)
  std::vector<forms::Label*> heightLabels_;                 // Label3(0..7)
  std::vector<forms::Label*> productLabels_;                // Label4(0..7)
  forms::CommandButton* optimiseButton_ = nullptr;          // Command1: "Optimiere"
  forms::CommandButton* backButton_ = nullptr;              // Command2: "Zurück"
};

}  // namespace windows
