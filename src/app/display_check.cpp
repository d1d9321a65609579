#include "app/display_check.h"

namespace app {

namespace {

// Platforms that talk to a display server.
bool needsDisplayServer(const std::string& platform) {
  return platform.empty() || platform.rfind("xcb", 0) == 0 || platform.rfind("wayland", 0) == 0;
}

}  // namespace

DisplayCheck checkDisplay(const std::string& display, const std::string& waylandDisplay,
                          const std::string& platformVariable, const std::string& platformArgument) {
  const std::string& platform = platformArgument.empty() ? platformVariable : platformArgument;
  if (!needsDisplayServer(platform) || !display.empty() || !waylandDisplay.empty()) return {};
  return {false,
          "dimtra: Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt). Dimtra braucht eine Anzeige, "
          "z.B. xvfb-run ./build/dimtra\n"
          "dimtra: No graphical display found (DISPLAY is not set). Dimtra needs a display, "
          "e.g. xvfb-run ./build/dimtra\n"};
}

}  // namespace app
