#include "loads/load_windows.h"

#include <utility>

#include "loads/general_loads_window.h"
#include "loads/uniform_loads_window.h"

namespace windows {

void openUniformLoads(Context& ctx) {
  Form5& form = load<Form5>(ctx);
  model::DesignModel& m = ctx.model;
  if (m.MemberKind == "P") {
    const int lc = m.ActiveLoadCase == 1 || m.ActiveLoadCase == 2 ? m.ActiveLoadCase : 1;
    form.spacingLabel()->hide();
    form.slabWidthLabel()->show();
    m.UniformLoadSheet[12][2][lc] = std::string(1, '1');
    form.spacingBox()->setEnabled(false);
  } else {
    form.spacingLabel()->hide();
    form.slabWidthLabel()->hide();
    form.spacingBox()->setEnabled(true);
  }
  form.showModeless();
}

void openGeneralLoads(Context& ctx, std::function<void()> afterClose) {
  load<Form3>(ctx).showModal(std::move(afterClose));
}

}  // namespace windows
