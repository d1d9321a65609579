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

  auto* text = new forms::Label(
      this, QStringLiteral("Label1"),
      QStringLiteral("Ueber das Internet haben Sie Zugriff auf technische Unterstützung, Updates und weitere "
                     "Informationen."));
  text->setWordWrap(true);
  forms::place(text, 240, 180, 5040, 540);

  struct Button {
    const char* name;
    QString caption;
    int left;
    int top;
  };
  const Button buttons[] = {
      {"Command1", QStringLiteral("Homepage"), 240, 900},  {"Command2", QStringLiteral("Support"), 2880, 900},
      {"Command3", QStringLiteral("Download"), 240, 1500}, {"Command4", QStringLiteral("E-Mail"), 2880, 1500},
      {"Command5", QStringLiteral("Zurück"), 2880, 2220},
  };
  forms::CommandButton* made[5] = {};
  for (int i = 0; i < 5; ++i) {
    made[i] = new forms::CommandButton(this, QString::fromLatin1(buttons[i].name), buttons[i].caption);
    forms::place(made[i], buttons[i].left, buttons[i].top, 2400, 435);
  }
  connect(made[0], &forms::CommandButton::clicked, this, [this] { openPage(base::maker::homePage()); });
  connect(made[1], &forms::CommandButton::clicked, this, [this] { openPage(base::maker::supportPage()); });
  connect(made[2], &forms::CommandButton::clicked, this, [this] { openPage(base::maker::downloadPage()); });
  connect(made[3], &forms::CommandButton::clicked, this, [this] { ctx_.desktop.openUrl(mailAddress()); });
  connect(made[4], &forms::CommandButton::clicked, this, &OnlineWindow::unload);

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
