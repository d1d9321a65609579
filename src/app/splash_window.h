// The splash window SplashWindow: shown while the program starts; checks that the
// system writes numbers with "." and after 2.5 s gives way to the main window.
#pragma once

#include "base/context.h"
#include "forms/controls.h"
#include "forms/window.h"

#include <QLocale>
#include <QTimer>

namespace windows {

class SplashWindow : public forms::Window {
  Q_OBJECT
 public:
  // `locale` stands for the system's regional settings; its number format is checked.
  explicit SplashWindow(Context& ctx, const QLocale& locale = QLocale::system());

  // What the timer does when it fires: hides the splash window, shows the main
  // window and closes the splash window.
  void timerFired();
  // Stops the timer (the start-up failed; the main window is not to be shown).
  void stopTimer() { timer_.stop(); }
  const QTimer& timer() const { return timer_; }

 private:
  void buildControls();
  void checkDecimalSeparator(const QLocale& locale);

  Context& ctx_;
  QTimer timer_;
  forms::TextBox* separatorProbe_ = nullptr;
};

}  // namespace windows
