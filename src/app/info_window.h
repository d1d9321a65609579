// The information window InfoWindow "Info": the maker, copying notice, disclaimer
// and the version of the program.
#pragma once

#include "base/context.h"
#include "forms/window.h"

namespace windows {

class InfoWindow : public forms::Window {
  Q_OBJECT
 public:
  explicit InfoWindow(Context& ctx);
};

}  // namespace windows
