#include "loads/load_windows.h"

#include <utility>

#include "loads/general_loads_window.h"
#include "loads/uniform_loads_window.h"

namespace windows {

void openUniformLoads(Context& ctx) {
  Form5& form = load<Form5>(ctx);
  form.prepareForMemberKind();
  form.showModeless();
}

void openGeneralLoads(Context& ctx, std::function<void()> afterClose) {
  load<Form3>(ctx).showModal(std::move(afterClose));
}

}  // namespace windows
