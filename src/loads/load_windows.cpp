#include "loads/load_windows.h"

#include <utility>

#include "calc/uniform_loads.h"
#include "forms/numbers.h"
#include "loads/general_loads_window.h"
#include "loads/roof_shape_window.h"
#include "loads/uniform_loads_window.h"

namespace windows {

void openUniformLoads(Context& ctx) {
  Form5& form = load<Form5>(ctx);
  form.prepareForMemberKind();
  form.showModeless();
}

bool matchOpenUniformLoads(Context& ctx) {
  Form5* form = loaded<Form5>(ctx);
  if (!form) return true;
  const std::string_view refusal = form->storeShownLoads();
  // A line load of 0 is the input check's to report, with the others.
  if (refusal.empty() || refusal == calc::kMessageUniformLoadZero) return true;
  ctx.messages.error(forms::qText(refusal));
  form->raise();
  return false;
}

void closeUniformLoads(Context& ctx) {
  unload<Form16>(ctx);
  unload<Form5>(ctx);
}

void openGeneralLoads(Context& ctx, std::function<void()> afterClose) {
  load<Form3>(ctx).showModal(std::move(afterClose));
}

}  // namespace windows
