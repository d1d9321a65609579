// Whether the program can open its windows at all.
#pragma once

#include <string>

namespace app {

struct DisplayCheck {
  bool available = true;
  std::string message;  // the lines to print when it is not
};

// A display is needed unless another Qt platform than X11 or Wayland is chosen
// (QT_QPA_PLATFORM or "-platform" on the command line, e.g. "offscreen").
// The values stand for the environment variables DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM and for the "-platform" argument (empty when not given).
DisplayCheck checkDisplay(const std::string& display, const std::string& waylandDisplay,
                          const std::string& platformVariable, const std::string& platformArgument);

}  // namespace app
