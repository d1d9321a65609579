// The technical information window TechnicalInfoWindow "Technische Information": one
// button per product showing a short description and a section of it.
#pragma once

#include "base/context.h"
#include "forms/controls.h"
#include "forms/window.h"

namespace windows {

class TechnicalInfoWindow : public forms::Window {
  Q_OBJECT
 public:
  explicit TechnicalInfoWindow(Context& ctx);

  // Shows product group 1..6 (GLT, RAV, BLC, GRD II, BLX, LAY).
  void showProduct(int group);
  int shownProduct() const { return shown_; }

  // The description of a product group, empty for another number.
  static QString description(int group);

 private:
  forms::Label* descriptionLabel_ = nullptr;  // Label1
  forms::Picture* sectionPicture_ = nullptr;  // Image1
  int shown_ = 0;
};

}  // namespace windows
