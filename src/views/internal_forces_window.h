// The internal forces window "Schnittkräfte": extreme moments and shears
// with their positions and the deflection value DEJ of every span and
// cantilever of the active load case, and the envelope "Maximal-Werte".
#pragma once

#include <array>
#include <vector>

#include "base/context.h"
#include "forms/controls.h"
#include "forms/window.h"

namespace windows {

class InternalForcesWindow : public forms::Window {
  Q_OBJECT
 public:
  explicit InternalForcesWindow(Context& ctx);

  static constexpr int kColumns = 10;  // left cantilever, spans 1..8, right cantilever
  static constexpr int kRows = 9;

 protected:
  void onActivate() override;

 private:
  void showColumn(int column, const std::array<double, kRows>& values);

  Context& ctx_;
  std::vector<forms::Label*> headings_;                   // Label16(0..9)
  std::array<std::vector<forms::Label*>, kRows> values_;  // Label17..Label25, (0..9) each
  forms::TextBox* text11_ = nullptr;                      // M max
  forms::TextBox* text10_ = nullptr;                      // V max
  forms::TextBox* text12_ = nullptr;                      // DEJ-Feld
  forms::TextBox* text6_ = nullptr;                       // M min
  forms::TextBox* text14_ = nullptr;                      // V min
  forms::TextBox* text13_ = nullptr;                      // DEJ-Krag
};

}  // namespace windows
