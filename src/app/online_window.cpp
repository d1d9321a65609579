#include "app/online_window.h"

#include "base/maker.h"
#include "forms/controls.h"
#include "forms/twips.h"

#include <QUrl>

namespace windows {

OnlineWindow::OnlineWindow(Context& ctx) : ctx_(ctx) {
  setObjectName(QStringLiteral("Form23"));
  setCaption(QStringLiteral("Online"));
  setFixedSizeTwips(5520, 2880);

  auto* introduction = new forms::Label(
      this, QStringLiteral("Label1"),
      QStringLiteral("Ueber das Internet haben Sie Zugriff auf technische Unterstützung, Updates und weitere "
                     "Informationen."));
  introduction->setWordWrap(true);
  forms::place(introduction, 240, 180, 5040, 540);

  const auto button = [this](const char* name, const QString& caption, int left, int top) {
    auto* made = new forms::CommandButton(this, QString::fromLatin1(name), caption);
    forms::place(made, left, top, 2400, 435);
    return made;
  };
  auto* homepageButton = button("Command1", QStringLiteral("Homepage"), 240, 900);
  auto* supportButton = button("Command2", QStringLiteral("Support"), 2880, 900);
  auto* downloadButton = button("Command3", QStringLiteral("Download"), 240, 1500);
  auto* mailButton = button("Command4", QStringLiteral("E-Mail"), 2880, 1500);
  auto* backButton = button("Command5", QStringLiteral("Zurück"), 2880, 2220);
  connect(homepageButton, &forms::CommandButton::clicked, this, [this] { openPage(base::maker::homePage()); });
  connect(supportButton, &forms::CommandButton::clicked, this, [this] { openPage(base::maker::supportPage()); });
  connect(downloadButton, &forms::CommandButton::clicked, this, [this] { openPage(base::maker::downloadPage()); });
  connect(mailButton, &forms::CommandButton::clicked, this, [this] { ctx_.desktop.openUrl(mailAddress()); });
  connect(backButton, &forms::CommandButton::clicked, this, &OnlineWindow::unload);

  centreOnScreen();
}

QString OnlineWindow::mailAddress() {
  const QString subject = QStringLiteral("Bemessungsprogramm");
  const QString body = QStringLiteral("Von: \r\nFirma: \r\nTelefon: \r\n\r\nFrage zu Dimtra Version ") +
                       base::maker::version() + QStringLiteral(":\r\n");
  return QStringLiteral("mailto:") + base::maker::email() + QStringLiteral("?Subject=") +
         QString::fromLatin1(QUrl::toPercentEncoding(subject)) + QStringLiteral("&Body=") +
         QString::fromLatin1(QUrl::toPercentEncoding(body));
}

void OnlineWindow::openPage(const QString& url) {
  if (ctx_.messages.question(QStringLiteral("Haben Sie eine Verbindung zum Internet?"), QStringLiteral("Internet")))
    ctx_.desktop.openUrl(url);
}

}  // namespace windows
