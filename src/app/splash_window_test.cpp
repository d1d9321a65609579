// The splash window: its size and place, that it starts without a message, and
// what its timer does.
#include "app/splash_window.h"
#include "base/context.h"
#include "base/maker.h"
#include "testing/window_tests.h"

#include "forms/desktop_services.h"
#include "forms/message_boxes.h"
#include "forms/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace splash_window_test {

namespace {

struct Fixture : wintest::Session {
  windows::SplashWindow& splash() {
    return ctx.windows.get<windows::SplashWindow>([&] { return new windows::SplashWindow(ctx); });
  }
};

}  // namespace

class SplashWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithoutAMessage();
  void isWhiteBorderlessAndPlacedByItsConstants();
  void showsMakerAndVersion();
  void timerShowsTheMainWindowAndClosesTheSplash();
};

// Boxes read "2,5" as 2.5 like "2.5": a decimal comma in the regional
// settings no longer asks for a warning at start, and the window has no
// hidden box to try the separator in.
void SplashWindowTest::startsWithoutAMessage() {
  Fixture f;
  windows::SplashWindow& splash = f.splash();
  QCOMPARE(f.messages.count(), 0);
  QVERIFY(splash.findChildren<forms::TextBox*>().isEmpty());
}

void SplashWindowTest::isWhiteBorderlessAndPlacedByItsConstants() {
  Fixture f;
  windows::SplashWindow& splash = f.splash();
  QCOMPARE(splash.titleBar(), forms::Window::TitleBar::None);
  QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
  // 7095 x 3255 twips at 15 twips per pixel.
  QCOMPARE(splash.size(), QSize(473, 217));
  QCOMPARE(splash.palette().color(QPalette::Window), QColor(Qt::white));

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const int top = forms::twipsToPixels((screen.height() * 15 - 3675) / 2);
  const int left = forms::twipsToPixels((screen.width() * 15 - 7215) / 2);
  QCOMPARE(splash.pos(), screen.topLeft() + QPoint(left, top));
}

void SplashWindowTest::showsMakerAndVersion() {
  Fixture f;
  windows::SplashWindow& splash = f.splash();
  auto* name1 = splash.findChild<forms::Label*>(QStringLiteral("Label1"));
  auto* name2 = splash.findChild<forms::Label*>(QStringLiteral("Label2"));
  auto* street = splash.findChild<forms::Label*>(QStringLiteral("Label3"));
  auto* version = splash.findChild<forms::Label*>(QStringLiteral("Label6"));
  auto* picture = splash.findChild<forms::Picture*>(QStringLiteral("Image1"));
  QVERIFY(name1 && name2 && street && version && picture);
  // The maker's name in two lines, and the program's release.
  QCOMPARE(name1->text() + QLatin1Char(' ') + name2->text(), base::maker::name());
  QCOMPARE(version->text(), QStringLiteral("Version 2.0 "));
  QVERIFY(version->text().contains(base::maker::release()));

  // Every text is shown whole, beside the picture on the left half.
  QVERIFY(!picture->pixmap().isNull());
  QVERIFY(picture->geometry().right() < splash.width() / 2);
  for (const forms::Label* label : splash.findChildren<forms::Label*>()) {
    QVERIFY2(wintest::captionFits(label), qPrintable(label->objectName()));
    QVERIFY2(splash.rect().contains(label->geometry()), qPrintable(label->objectName()));
    QVERIFY2(label->x() > picture->geometry().right(), qPrintable(label->objectName()));
  }
  // The name stands out from the address lines.
  QVERIFY(name1->fontMetrics().height() > 2 * street->fontMetrics().height());

  // Name, version and the frame of four lines along the whole border are in
  // one dark red.
  const QColor red = name1->palette().color(QPalette::WindowText);
  QVERIFY(red.red() > 2 * red.green() && red.red() > 2 * red.blue() && red.red() < 192);
  QCOMPARE(version->palette().color(QPalette::WindowText), red);
  const auto lines = splash.findChildren<forms::Line*>();
  QCOMPARE(lines.size(), 4);
  QRect border;
  for (const forms::Line* line : lines) {
    QCOMPARE(line->color(), red);
    border = border.united(line->geometry());
  }
  QVERIFY(border.contains(splash.rect()));
}

void SplashWindowTest::timerShowsTheMainWindowAndClosesTheSplash() {
  Fixture f;
  int mainWindowShown = 0;
  f.ctx.open.mainWindow = [&] { ++mainWindowShown; };
  windows::SplashWindow& splash = f.splash();
  splash.showModeless();
  QVERIFY(splash.isVisible());
  QCOMPARE(splash.timer().interval(), 2500);
  QVERIFY(splash.timer().isActive());

  splash.timerFired();
  QCOMPARE(mainWindowShown, 1);
  QVERIFY(!splash.isVisible());
  QVERIFY(splash.isUnloaded());
  QVERIFY(!splash.timer().isActive());
  QVERIFY(!windows::loaded<windows::SplashWindow>(f.ctx));
}

DIMTRA_TEST_CLASS(SplashWindowTest)

}  // namespace splash_window_test

#include "splash_window_test.moc"
