#include "testing/window_tests.h"

#include <QCoreApplication>
#include <QEvent>

#include "app/window_wiring.h"

namespace wintest {

Session::Session() { app::connectWindows(ctx); }

Session::~Session() { ctx.windows.unloadAll(); }

void warnMissing(const QString& name) { qWarning("no control %s", qPrintable(name)); }

bool shown(const QWidget* control) { return control && control->isVisibleTo(control->window()); }

bool shown(const QWidget* window, const QString& name) {
  const QWidget* control = window ? window->findChild<QWidget*>(name) : nullptr;
  return control && control->isVisibleTo(window);
}

void destroyUnloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace wintest
