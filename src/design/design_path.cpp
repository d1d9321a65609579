#include "design/design_path.h"

#include "design/coefficients_window.h"
#include "design/design_results_window.h"

namespace windows {

void startDesignPath(Context& ctx, const QString& notchText) {
  load<DesignResultsWindow>(ctx).prepareForDesignPath(notchText);
  load<CoefficientsWindow>(ctx).showModal();
}

}  // namespace windows
