// The information window Form10 "Info": the maker, copying notice, disclaimer
// and the version of the program.
#pragma once

#include "base/context.h"
#include "forms/window.h"

namespace windows {

class Form10 : public forms::Window {
  Q_OBJECT
 public:
  explicit Form10(Context& ctx);
};

}  // namespace windows
