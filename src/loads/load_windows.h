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

// The main window's "Weiter" while the uniform-load window may be open: the
// analysis must run with the line load that window shows, not with one it
// stored earlier while the user typed (UniformLoadsWindow::storeShownLoads).
//
// matchOpenUniformLoads, before the input is checked: when the window shows
// a line load, it is the one in the model; when it shows none, the model's
// uniform load of the load case becomes 0 as well, so that the input check
// reports it ("Gleichlast ist 0! (Eigenlast?)").  A pitch outside 0 to 90
// degrees or a line load beyond the range of numbers is reported at once in
// the window's words: false is returned and "Weiter" stops there.
bool matchOpenUniformLoads(Context& ctx);
// closeUniformLoads, once the input has passed its check: the window (and
// the roof shape window) closes, its loads being in the model, so that the
// uniform load cannot change beside the design path.
void closeUniformLoads(Context& ctx);

// "Andere Lasten": shows the general loads editor modally; afterClose runs
// when it has been left through "Weiter".
void openGeneralLoads(Context& ctx, std::function<void()> afterClose);

}  // namespace windows
