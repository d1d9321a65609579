#include "app/splash_window.h"

#include "app/pictures.h"
#include "base/maker.h"
#include "forms/twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace windows {

namespace {

const QColor kDarkRed(128, 0, 0);

constexpr int kWidth = 7095;
constexpr int kHeight = 3255;

QFont arial(double points, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

SplashWindow::SplashWindow(Context& ctx) : ctx_(ctx) {
  setObjectName(QStringLiteral("Form15"));
  setTitleBar(TitleBar::None);
  setFixedSizeTwips(kWidth, kHeight);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  setPalette(white);
  setAutoFillBackground(true);
  setFont(arial(7.5));
  buildControls();

  // Initialisation: placed by two fixed sizes rather than its own, then the timer.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    const int topTwips = (forms::pixelsToTwips(area.height()) - 3675) / 2;
    const int leftTwips = (forms::pixelsToTwips(area.width()) - 7215) / 2;
    move(area.x() + forms::twipsToPixels(leftTwips), area.y() + forms::twipsToPixels(topTwips));
  }
  timer_.setInterval(2500);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &SplashWindow::timerFired);
  timer_.start();
}

void SplashWindow::buildControls() {
  auto* picture = new forms::Picture(this, QStringLiteral("Image1"));
  forms::place(picture, 120, 240, 3300, 2775);
  picture->setImage(app::pictures::timberBeam(picture->size()));

  auto* name1 = new forms::Label(this, QStringLiteral("Label1"), base::maker::nameFirstLine());
  auto* name2 = new forms::Label(this, QStringLiteral("Label2"), base::maker::nameSecondLine());
  for (forms::Label* name : {name1, name2}) {
    name->setFont(arial(36, true));
    name->setForegroundColor(kDarkRed);
  }
  forms::place(name1, 3480, 180, 3500, 840);
  forms::place(name2, 3480, 960, 3500, 840);

  auto* street = new forms::Label(this, QStringLiteral("Label3"), base::maker::street());
  auto* town = new forms::Label(this, QStringLiteral("Label4"), base::maker::town());
  auto* web = new forms::Label(this, QStringLiteral("Label5"), base::maker::webShown());
  forms::place(street, 3660, 1920, 3300, 240);
  forms::place(town, 3660, 2160, 3300, 240);
  forms::place(web, 3660, 2400, 3300, 240);

  auto* version = new forms::Label(this, QStringLiteral("Label6"),
                                   QStringLiteral("Version ") + base::maker::release() + QLatin1Char(' '));
  version->setFont(arial(9.75, true));
  version->setForegroundColor(kDarkRed);
  forms::place(version, 3660, 2760, 3300, 300);

  // The dark red frame along the border.
  const int right = kWidth - 15;
  const int bottom = kHeight - 15;
  const int border[4][4] = {{0, 0, right, 0}, {right, 0, right, bottom}, {0, bottom, right, bottom}, {0, 0, 0, bottom}};
  for (int i = 0; i < 4; ++i) {
    auto* line = new forms::Line(this, forms::elementName(QStringLiteral("Line1"), i));
    line->setColor(kDarkRed);
    line->setLineWidth(3);
    line->setPoints(border[i][0], border[i][1], border[i][2], border[i][3]);
  }
}

void SplashWindow::timerFired() {
  timer_.stop();
  hide();
  if (ctx_.open.mainWindow) ctx_.open.mainWindow();
  unload();
}

}  // namespace windows
