// How the main window opens the load windows.
#pragma once

#include <functional>

#include "base/context.h"

namespace windows {

// "Gleichlast über alle Felder": prepares the spacing row of the uniform-load
// window for the member kind and shows it without waiting.  For a slab the
// label "Diverse Plattenbreiten" is shown instead of "Sprungmass in m", the
// spacing of the active load case is 1 and its box cannot be edited;
// otherwise both labels are hidden (the window shows "Sprungmass in m" itself)
// and the spacing box is enabled.
void openUniformLoads(Context& ctx);

// "Andere Lasten": shows the general loads editor modally; afterClose runs
// when it has been left through "Weiter".
void openGeneralLoads(Context& ctx, std::function<void()> afterClose);

}  // namespace windows
