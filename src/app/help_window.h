// The help window: the help file "dimtra.hlp" (HTML) beside the program, opened
// at a help context.  Context n is the anchor "kontext-n" of the file.
#pragma once

#include "base/context.h"
#include "forms/window.h"

#include <QUrl>

class QTextBrowser;

namespace windows {

class HelpWindow : public forms::Window {
  Q_OBJECT
 public:
  explicit HelpWindow(Context& ctx);

  // Shows the help file at the context; when the file is missing, says so
  // (title "Fehler") and returns false.
  bool openAt(int context);

  int context() const { return context_; }
  QUrl source() const;
  QTextBrowser* browser() const { return browser_; }

 private:
  Context& ctx_;
  QTextBrowser* browser_ = nullptr;
  int context_ = 0;
};

}  // namespace windows
