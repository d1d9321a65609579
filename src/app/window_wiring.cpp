#include "app/window_wiring.h"

#include "design/design_results_window.h"
#include "design/post_window.h"
#include "print/post_print_dialog.h"
#include "print/print_dialog.h"
#include "views/internal_forces_window.h"

namespace app {

void connectWindows(windows::Context& ctx) {
  windows::OpenHooks& open = ctx.open;
  open.internalForces = [&ctx] { windows::load<windows::Form13>(ctx).showModeless(); };
  open.designResults = [&ctx] { windows::load<windows::Form2>(ctx).showModeless(); };
  open.printDialog = [&ctx] { windows::load<windows::Form9>(ctx).showModeless(); };
  open.post = [&ctx](bool withSupportChoice) {
    windows::Form19& post = windows::load<windows::Form19>(ctx);
    post.showSupportChoice(withSupportChoice);
    post.showModeless();
  };
  open.postPrintDialog = [&ctx] { windows::load<windows::Form20>(ctx).showModeless(); };
}

}  // namespace app
