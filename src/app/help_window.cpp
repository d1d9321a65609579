#include "app/help_window.h"

#include "app/startup.h"
#include "forms/twips.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace windows {

HelpWindow::HelpWindow(Context& ctx) : ctx_(ctx) {
  setObjectName(QStringLiteral("HelpWindow"));
  setCaption(QStringLiteral("Dimtra - Hilfe"));
  setTitleBar(TitleBar::CloseBox);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpText"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(forms::twipsToPixels(10800), forms::twipsToPixels(9000));
  centreOnScreen();
}

bool HelpWindow::openAt(int context) {
  const QString path = QDir(ctx_.programDir).filePath(app::helpFileName());
  if (!QFileInfo(path).isFile()) {
    ctx_.messages.error(QStringLiteral("Die Hilfedatei %1 fehlt!").arg(app::helpFileName()));
    return false;
  }
  QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  url.setFragment(QStringLiteral("kontext-%1").arg(context));
  browser_->setSource(url, QTextDocument::HtmlResource);
  context_ = context;
  return true;
}

QUrl HelpWindow::source() const { return browser_->source(); }

}  // namespace windows
