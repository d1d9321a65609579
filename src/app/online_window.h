// The online window OnlineWindow "Online": the maker's web pages and e-mail address,
// opened through the desktop.
#pragma once

#include "base/context.h"
#include "forms/window.h"

namespace windows {

class OnlineWindow : public forms::Window {
  Q_OBJECT
 public:
  explicit OnlineWindow(Context& ctx);

  // The "mailto:" address of the e-mail button, subject and body percent-encoded.
  static QString mailAddress();

 private:
  // Asks whether the computer is online and opens the page only on Yes.
  void openPage(const QString& url);

  Context& ctx_;
};

}  // namespace windows
