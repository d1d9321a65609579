#include "app/info_window.h"

#include "app/pictures.h"
#include "base/maker.h"
#include "forms/controls.h"
#include "forms/twips.h"

namespace windows {

InfoWindow::InfoWindow(Context&) {
  setObjectName(QStringLiteral("Form10"));
  setCaption(QStringLiteral("Info"));
  setFixedSizeTwips(6840, 5040);

  auto* beamPicture = new forms::Picture(this, QStringLiteral("Image1"));
  forms::place(beamPicture, 120, 120, 2700, 1950);
  beamPicture->setImage(app::pictures::timberBeam(beamPicture->size()));

  auto* makerName = new forms::Label(this, QStringLiteral("Label1"), base::maker::name());
  QFont bold = makerName->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  makerName->setFont(bold);
  forms::place(makerName, 3060, 180, 3660, 330);

  const QString lines[] = {base::maker::street(), base::maker::town(),     base::maker::phone(),
                           base::maker::fax(),    base::maker::webShown(), base::maker::email()};
  int top = 600;
  int index = 2;
  for (const QString& line : lines) {
    auto* label = new forms::Label(this, QStringLiteral("Label%1").arg(index++), line);
    forms::place(label, 3060, top, 3660, 240);
    top += 240;
  }

  auto* copyingNotice = new forms::Label(
      this, QStringLiteral("Label8"),
      QStringLiteral("Dieses Programm ist urheberrechtlich geschützt. Es darf ohne schriftliche Erlaubnis der "
                     "%1 weder kopiert noch weitergegeben werden.")
          .arg(base::maker::name()));
  auto* disclaimer = new forms::Label(
      this, QStringLiteral("Label9"),
      QStringLiteral("Die Ergebnisse sind vom Anwender zu prüfen. Die %1 lehnt jede Haftung im Zusammenhang "
                     "mit der Anwendung dieser Software ab.")
          .arg(base::maker::name()));
  for (forms::Label* text : {copyingNotice, disclaimer}) text->setWordWrap(true);
  forms::place(copyingNotice, 120, 2280, 6600, 780);
  forms::place(disclaimer, 120, 3120, 6600, 780);

  auto* versionLabel =
      new forms::Label(this, QStringLiteral("Label10"), QStringLiteral("Version: ") + base::maker::version());
  forms::place(versionLabel, 120, 4080, 3000, 240);

  auto* endButton = new forms::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("Ende"));
  forms::place(endButton, 6720 - 1500, 4470, 1500, 435);
  connect(endButton, &forms::CommandButton::clicked, this, &InfoWindow::unload);

  centreOnScreen();
}

}  // namespace windows
