// How the windows of the different folders open each other: the one place
// that knows them all.
#pragma once

#include "base/context.h"

namespace app {

// Sets the open hooks of the context to the program's windows.  Called
// once when the program starts, before the main window is loaded (the main
// window sets the hook that shows it itself).  The hooks of windows the
// program does not have yet stay empty.
void connectWindows(windows::Context& ctx);

// Ends the program once the main window is unloaded ("Beenden" answered
// Yes, or its close box): the windows still loaded are unloaded and the
// event loop is left with status 0, whatever those windows answer to a
// close request.
void endProgramWithMainWindow(windows::Context& ctx, forms::Window& mainWindow);

}  // namespace app
