// The splash window SplashWindow: shown while the program starts; after 2.5 s it
// gives way to the main window.
#pragma once

#include "base/context.h"
#include "forms/controls.h"
#include "forms/window.h"

#include <QTimer>

namespace windows {

class SplashWindow : public forms::Window {
  Q_OBJECT
 public:
  explicit SplashWindow(Context& ctx);

  // What the timer does when it fires: hides the splash window, shows the main
  // window and closes the splash window.
  void timerFired();
  // Stops the timer (the start-up failed; the main window is not to be shown).
  void stopTimer() { timer_.stop(); }
  const QTimer& timer() const { return timer_; }

 private:
  void buildControls();

  Context& ctx_;
  QTimer timer_;
};

}  // namespace windows
