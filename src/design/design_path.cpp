#include "design/design_path.h"

#include "design/coefficients_window.h"
#include "design/design_results_window.h"

namespace windows {

void startDesignPath(Context& ctx, const QString& notchText) {
  load<Form2>(ctx).prepareForDesignPath(notchText);
  load<Form4>(ctx).showModal();
}

}  // namespace windows
