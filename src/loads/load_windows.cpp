#include "loads/load_windows.h"

#include <utility>

#include "calc/uniform_loads.h"
#include "forms/numbers.h"
#include "loads/general_loads_window.h"
#include "loads/roof_shape_window.h"
#include "loads/uniform_loads_window.h"

namespace windows {

void openUniformLoads(Context& ctx) {
  UniformLoadsWindow& form = load<UniformLoadsWindow>(ctx);
  form.prepareForMemberKind();
  form.showModeless();
}

bool matchOpenUniformLoads(Context& ctx) {
  UniformLoadsWindow* form = loaded<UniformLoadsWindow>(ctx);
  if (!form) return true;
  const std::string_view refusal = form->storeShownLoads();
  // A line load of 0 is the input check's to report, with the others.
  if (refusal.empty() || refusal == calc::kMessageUniformLoadZero) return true;
  ctx.messages.error(forms::qText(refusal));
  form->raise();
  return false;
}

void closeUniformLoads(Context& ctx) {
  unload<RoofShapeWindow>(ctx);
  unload<UniformLoadsWindow>(ctx);
}

void openGeneralLoads(Context& ctx, std::function<void()> afterClose) {
  load<GeneralLoadsWindow>(ctx).showModal(std::move(afterClose));
}

}  // namespace windows
