// What every window of the program works with: the one design model, the
// message boxes, the desktop shell, the loaded windows and the program's
// files.  main() builds one; a window test builds its own with recording
// fakes.  Windows load each other through it:
//
//   windows::load<Form4>(ctx).showModal(...);  // loaded on first reference
//   windows::unload<Form4>(ctx);                // next load starts from the model
#pragma once

#include <QString>

#include <functional>

#include "forms/desktop_services.h"
#include "forms/message_boxes.h"
#include "forms/window_registry.h"
#include "model/design_model.h"

namespace windows {

struct Context {
  Context(model::DesignModel& design_model, forms::MessageBoxes& message_boxes,
          forms::DesktopServices& desktop_services)
      : model(design_model), messages(message_boxes), desktop(desktop_services) {}
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  model::DesignModel& model;
  forms::MessageBoxes& messages;
  forms::DesktopServices& desktop;
  forms::WindowRegistry windows;

  // The program's directory (grundw.cfg, dimtra.hlp) and the configuration
  // file actually used (dimtra.cfg beside the program, or in the user's
  // configuration directory when the program's directory is not writable).
  QString programDir;
  QString configPath;

  // Makes the main window visible again (the design path hides it while the
  // member is sized).  Set by the main window; empty in tests without one.
  std::function<void()> showMainWindow;
};

// The loaded window T, loaded from the model when it is not.
template <class T>
T& load(Context& ctx) {
  return ctx.windows.get<T>([&ctx] { return new T(ctx); });
}

// The loaded window T, or nullptr.
template <class T>
T* loaded(Context& ctx) {
  return ctx.windows.find<T>();
}

template <class T>
void unload(Context& ctx) {
  ctx.windows.unload<T>();
}

}  // namespace windows
