// Bad input never takes the program down.  A table of bad texts is typed,
// key by key as a user types, into every text box of every window the test
// reaches; the buttons that follow are pressed; and the program must stay
// usable:
//   - no text on the screen or in a message reads "nan" or "inf",
//   - no number is cut without a sign of it (a cut text ends in "…" and
//     shows whole when hovered over),
//   - the way back to the main window stays open: through the windows' own
//     buttons, once the user has put right what was typed.
//
// Each window is reached through a driver (kDrivers below): how to get to it
// from a fresh start of the program, and which buttons follow the typing.
// A new window joins the test with a driver of its own and, when it lies on
// the way back, a step in leave().
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <vector>

#include "app/main_window.h"
#include "app/splash_window.h"
#include "design/coefficients_window.h"
#include "design/cost_window.h"
#include "design/creep_window.h"
#include "design/design_results_window.h"
#include "design/panel_window.h"
#include "design/post_window.h"
#include "design/t_section_window.h"
#include "forms/controls.h"
#include "loads/general_loads_window.h"
#include "loads/roof_shape_window.h"
#include "loads/uniform_loads_window.h"
#include "print/post_print_dialog.h"
#include "print/print_dialog.h"
#include "testing/window_tests.h"
#include "views/diagrams_window.h"
#include "views/internal_forces_window.h"
#include "views/support_reactions_window.h"

namespace bad_input_test {

namespace {

using wintest::setBox;

using windows::loaded;

// ---- one run of the program ------------------------------------------------

// The program started with its base values, the main window shown.
struct Run : wintest::Session {
  QTemporaryDir dir;
  windows::MainWindow* main = nullptr;

  Run() {
    QFile::copy(QStringLiteral(DIMTRA_DATA_DIR "/grundw.cfg"), dir.filePath(QStringLiteral("grundw.cfg")));
    ctx.programDir = dir.path();
    main = &windows::load<windows::MainWindow>(ctx);
    main->showModeless();
    messages.clear();
  }
};

template <class T>
T* control(QWidget* window, const char* name) {
  return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

void choose(QWidget* window, const char* option) {
  auto* o = control<forms::OptionButton>(window, option);
  QVERIFY2(o && o->isEnabled(), option);
  o->click();
}

// Presses a button when the user could: shown and enabled.
bool press(QWidget* window, const char* button) {
  auto* b = control<forms::CommandButton>(window, button);
  if (!b || !b->isVisibleTo(window) || !b->isEnabled()) return false;
  b->click();
  return true;
}

// ---- the ways to the windows -------------------------------------------------

// A rafter of two spans of 4 m between cantilevers of 1 m and 1.5 m, with a
// notch of 20 mm.
void enterMember(Run& run) {
  QWidget* main = run.main;
  choose(main, "Option11");
  choose(main, "Option3");
  setBox(main, "Text2", "1");
  choose(main, "Option6");
  setBox(main, "Text3", "1.5");
  setBox(main, "Text1", "2");
  setBox(main, "Text4(0)", "4");
  setBox(main, "Text4(1)", "4");
  setBox(main, "Text6", "20");
}

// 2 kN/m2 live load, 0.5 kN/m2 self weight, 30 degrees, 0.9 kN/m2 of snow
// typed at altitude 0, members 0.8 m apart.
windows::UniformLoadsWindow* openUniformLoads(Run& run) {
  press(run.main, "Command4");
  windows::UniformLoadsWindow* form = loaded<windows::UniformLoadsWindow>(run.ctx);
  if (!form) return nullptr;
  setBox(form, "Text7", "2");
  setBox(form, "Text9", "0.5");
  setBox(form, "Text21", "30");
  setBox(form, "Text23", "0");  // the snow load is typed at altitude 0
  setBox(form, "Text24", "0.9");
  setBox(form, "Text27", "0.8");
  return form;
}

forms::Window* toMainWindow(Run& run) {
  enterMember(run);
  if (windows::UniformLoadsWindow* form = openUniformLoads(run)) press(form, "Command1");
  return run.main;
}

forms::Window* toUniformLoads(Run& run) {
  enterMember(run);
  return openUniformLoads(run);
}

forms::Window* toRoofShape(Run& run) {
  windows::UniformLoadsWindow* form = static_cast<windows::UniformLoadsWindow*>(toUniformLoads(run));
  if (!form) return nullptr;
  setBox(form, "Text23", "500");  // the coefficient counts from an altitude on
  press(form, "Command2");
  windows::RoofShapeWindow* shape = loaded<windows::RoofShapeWindow>(run.ctx);
  if (shape) choose(shape, "Option3");  // "Andere": the coefficient is typed
  return shape;
}

// The general loads editor with an entry of a load type begun on span 1.
std::function<forms::Window*(Run&)> toGeneralLoads(const char* typeOption) {
  return [typeOption](Run& run) -> forms::Window* {
    toMainWindow(run);
    press(run.main, "Command3");
    windows::GeneralLoadsWindow* form = loaded<windows::GeneralLoadsWindow>(run.ctx);
    if (!form) return nullptr;
    choose(form, "Option7");
    choose(form, typeOption);
    for (const char* box : {"Text2", "Text3", "Text4", "Text6"}) {
      if (control<forms::TextBox>(form, box)->isVisibleTo(form)) setBox(form, box, "1");
    }
    return form;
  };
}

forms::Window* toCoefficients(Run& run) {
  toMainWindow(run);
  press(run.main, "Command2");
  return loaded<windows::CoefficientsWindow>(run.ctx);
}

forms::Window* toCoefficientsWithRestraints(Run& run) {
  forms::Window* form = toCoefficients(run);
  if (!form) return nullptr;
  choose(form, "Option14");
  setBox(form, "Text2", "3");
  return form;
}

forms::Window* toCreep(Run& run) {
  press(toCoefficients(run), "Command1");
  return loaded<windows::CreepWindow>(run.ctx);
}

forms::Window* toCreepWithEstimate(Run& run) {
  forms::Window* form = toCreep(run);
  if (!form) return nullptr;
  choose(form, "Option6");
  setBox(form, "Text3", "40");
  return form;
}

forms::Window* toInternalForces(Run& run) {
  press(toCreep(run), "Command1");
  return loaded<windows::InternalForcesWindow>(run.ctx);
}

forms::Window* toSupportReactions(Run& run) {
  press(toInternalForces(run), "Command2");
  return loaded<windows::SupportReactionsWindow>(run.ctx);
}

forms::Window* toDesignResults(Run& run) {
  press(toInternalForces(run), "Command1");
  windows::DesignResultsWindow* form = loaded<windows::DesignResultsWindow>(run.ctx);
  if (!form) return nullptr;
  press(form, "Command2");  // a GLT table to start from
  setBox(form, "Text21", "120");
  setBox(form, "Text22", "300");
  return form;
}

// "BLC T" after a BLC table.
forms::Window* toTSection(Run& run) {
  forms::Window* results = toDesignResults(run);
  press(results, "Command4");
  press(results, "Command6");
  return loaded<windows::TSectionWindow>(run.ctx);
}

// "Optimiere" once all four products have their tables, every product chosen.
forms::Window* toCostOptimisation(Run& run) {
  forms::Window* results = toDesignResults(run);
  for (const char* product : {"Command2", "Command3", "Command4", "Command7", "Command13"}) press(results, product);
  auto* form = loaded<windows::CostWindow>(run.ctx);
  if (!form) return nullptr;
  for (const char* box : {"Check1", "Check2", "Check3", "Check4"}) control<forms::CheckBox>(form, box)->click();
  return form;
}

// "Grafik" of the design results window.
forms::Window* toDiagrams(Run& run) {
  press(toDesignResults(run), "Command5");
  return loaded<windows::DiagramsWindow>(run.ctx);
}

// "Drucke" of the design results window.
forms::Window* toPrintDialog(Run& run) {
  press(toDesignResults(run), "Command11");
  return loaded<windows::PrintDialog>(run.ctx);
}

// "Pfosten" of the support reactions window, support 2 chosen, 3 m long,
// a GLT table and a section to check.
forms::Window* toPost(Run& run) {
  press(toSupportReactions(run), "Command2");
  auto* form = loaded<windows::PostWindow>(run.ctx);
  if (!form) return nullptr;
  choose(form, "Option2");
  setBox(form, "Text1", "3");
  press(form, "Command3");
  setBox(form, "Text8", "140");
  setBox(form, "Text9", "200");
  return form;
}

// "Drucke" of the post window after a sizing.
forms::Window* toPostPrintDialog(Run& run) {
  press(toPost(run), "Command6");
  return loaded<windows::PostPrintDialog>(run.ctx);
}

// "LAY" of a slab of two spans of 4 m: the build-up window.
forms::Window* toPanel(Run& run) {
  QWidget* main = run.main;
  choose(main, "Option8");
  setBox(main, "Text1", "2");
  setBox(main, "Text4(0)", "4");
  setBox(main, "Text4(1)", "4");
  if (windows::UniformLoadsWindow* loads = openUniformLoads(run)) press(loads, "Command1");
  press(main, "Command2");
  press(loaded<windows::CoefficientsWindow>(run.ctx), "Command1");
  press(loaded<windows::CreepWindow>(run.ctx), "Command1");
  press(loaded<windows::InternalForcesWindow>(run.ctx), "Command1");
  auto* results = loaded<windows::DesignResultsWindow>(run.ctx);
  press(results, "Command8");  // BLX first, then LAY starts from its height
  press(results, "Command15");
  return loaded<windows::PanelWindow>(run.ctx);
}

// ---- what must hold ----------------------------------------------------------

// A text that shows a number that is none: "nan", "inf", "-inf", "infinity".
bool showsNoNumber(const QString& text) {
  static const QRegularExpression notANumber(QStringLiteral("(^|[^a-z])(nan|inf|infinity)([^a-z]|$)"),
                                             QRegularExpression::CaseInsensitiveOption);
  return notANumber.match(text).hasMatch();
}

// A text that shows one number, as the program writes them ("12'345" too).
bool isNumber(QString text) {
  static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?\\s*$"));
  return number.match(text.remove(QLatin1Char('\''))).hasMatch();
}

QString describe(const QWidget* window, const QWidget* control, const QString& text) {
  return QStringLiteral("%1 %2: \"%3\"")
      .arg(window->objectName().isEmpty() ? window->windowTitle() : window->objectName(), control->objectName(),
           text.left(60));
}

// Every window on the screen and every message so far.
void checkScreen(Run& run) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<forms::Window*>(top);
    if (!window || !window->isVisible()) continue;
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(window)) continue;
      QVERIFY2(!showsNoNumber(label->text()), qPrintable(describe(window, label, label->text())));
      // A number may be cut, with its ellipsis and whole when hovered over;
      // a caption is shown whole.
      auto* own = qobject_cast<forms::Label*>(label);
      if (own && own->isElided() && isNumber(own->text())) {
        QVERIFY2(own->shownText().endsWith(QChar(0x2026)) && own->toolTipText() == own->text() &&
                     own->text().startsWith(own->shownText().chopped(1)),
                 qPrintable(describe(window, label, label->text())));
      } else {
        QVERIFY2(wintest::captionFits(label), qPrintable(describe(window, label, label->text())));
      }
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
      if (!edit->isVisibleTo(window)) continue;
      QVERIFY2(!showsNoNumber(edit->text()), qPrintable(describe(window, edit, edit->text())));
      auto* box = qobject_cast<forms::TextBox*>(edit);
      QVERIFY2(box, qPrintable(describe(window, edit, QStringLiteral("not a forms::TextBox"))));
      if (box->isElided()) {
        QVERIFY2(box->toolTipText() == box->text() && box->text().startsWith(box->shownText().chopped(1)),
                 qPrintable(describe(window, edit, edit->text())));
      }
    }
  }
  for (const QString& text : run.messages.texts()) QVERIFY2(!showsNoNumber(text), qPrintable(text));
}

// Sound values in the design results window's boxes, as a user puts right
// what was typed there, and a GLT table for them.
void putDesignResultsRight(windows::DesignResultsWindow* form) {
  for (const auto& [box, text] :
       {std::pair{"Text7", "1"}, std::pair{"Text8", "1"}, std::pair{"Text15", "1"}, std::pair{"Text9", "300"}}) {
    setBox(form, box, text);
  }
  auto* notch = control<forms::TextBox>(form, "Text20");
  if (notch && !notch->isReadOnly()) notch->setText(QStringLiteral("0"));
  press(form, "Command2");
}

// Back towards the main window through the windows' own buttons, one step
// at a time: true when the main window is shown and no other window of the
// program is open (the splash window aside).
bool leave(Run& run) {
  for (int step = 0; step < 12; ++step) {
    checkScreen(run);
    if (QTest::currentTestFailed()) return false;
    windows::Context& ctx = run.ctx;
    if (auto* w = loaded<windows::RoofShapeWindow>(ctx)) {
      press(w, "Command1");
    } else if (auto* w = loaded<windows::PanelWindow>(ctx)) {
      press(w, "Command3");  // "Weiter"
    } else if (auto* w = loaded<windows::PostPrintDialog>(ctx)) {
      press(w, "Command1");
    } else if (auto* w = loaded<windows::PostWindow>(ctx)) {
      press(w, "Command1");
    } else if (auto* w = loaded<windows::PrintDialog>(ctx)) {
      press(w, "Command1");
    } else if (auto* w = loaded<windows::DiagramsWindow>(ctx)) {
      press(w, "Command1");
    } else if (auto* w = loaded<windows::CostWindow>(ctx)) {
      press(w, "Command2");
    } else if (auto* w = loaded<windows::TSectionWindow>(ctx)) {
      press(w, "Command2");  // "Prüfe Querschnitt": it is left only after a check
      press(w, "Command1");
    } else if (auto* w = loaded<windows::GeneralLoadsWindow>(ctx)) {
      press(w, "Command1");
    } else if (auto* w = loaded<windows::UniformLoadsWindow>(ctx)) {
      press(w, "Command1");
    } else if (auto* w = loaded<windows::SupportReactionsWindow>(ctx)) {
      press(w, "Command1");
    } else if (auto* w = loaded<windows::CoefficientsWindow>(ctx)) {
      press(w, "Command1");
    } else if (auto* w = loaded<windows::CreepWindow>(ctx)) {
      press(w, "Command1");
    } else if (auto* w = loaded<windows::InternalForcesWindow>(ctx)) {
      press(w, "Command1");
    } else if (auto* w = loaded<windows::DesignResultsWindow>(ctx)) {
      // A table first, as the user makes one before going back.
      if (!w->resultsConfirmed() && !press(w, "Command2")) press(w, "Command8");  // GLT, or BLX for a slab
      press(w, "Command1");                                                       // "Zurück"
    } else {
      break;
    }
  }
  if (!run.main->isVisible()) return false;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<forms::Window*>(top);
    if (window && window->isVisible() && window != run.main && !qobject_cast<windows::SplashWindow*>(window))
      return false;
  }
  return true;
}

// ---- the windows -------------------------------------------------------------

struct WindowDriver {
  const char* name;
  // From a fresh start of the program up to the window, which it returns.
  std::function<forms::Window*(Run&)> reach;
  // Presses the buttons that follow the typing in the window, checking the
  // screen after each.
  std::function<void(Run&, forms::Window&)> follow;
};

// Presses each of `buttons` that can be pressed, while the window is open.
void pressAll(Run& run, forms::Window& window, const std::vector<const char*>& buttons) {
  QPointer<forms::Window> open = &window;
  for (const char* button : buttons) {
    if (!open || open->isUnloaded()) return;
    press(open, button);
    checkScreen(run);
  }
}

std::function<void(Run&, forms::Window&)> pressing(std::initializer_list<const char*> buttons) {
  return [list = std::vector<const char*>(buttons)](Run& run, forms::Window& window) { pressAll(run, window, list); };
}

// "Dachformbeiwert..." (the roof shape window is left with a gable roof)
// and "Lasten übernehmen".
void followUniformLoads(Run& run, forms::Window& window) {
  pressAll(run, window, {"Command2"});
  if (auto* shape = loaded<windows::RoofShapeWindow>(run.ctx)) {
    choose(shape, "Option1");
    pressAll(run, *shape, {"Command1"});
  }
  pressAll(run, window, {"Command1"});
}

const std::vector<WindowDriver>& kDrivers() {
  static const std::vector<WindowDriver> drivers = {
      {"Hauptfenster", toMainWindow, pressing({"Command2"})},
      {"Gleichlasten", toUniformLoads, followUniformLoads},
      {"Dachformbeiwert", toRoofShape, pressing({"Command1"})},
      {"Einzellast", toGeneralLoads("Option1"), pressing({"Command2", "Command1"})},
      {"Teilgleichlast", toGeneralLoads("Option3"), pressing({"Command2", "Command1"})},
      {"Trapezlast", toGeneralLoads("Option4"), pressing({"Command2", "Command1"})},
      {"Beiwerte", toCoefficientsWithRestraints, pressing({"Command1"})},
      {"Kriechen", toCreepWithEstimate, pressing({"Command1"})},
      {"Schnittkräfte", toInternalForces, pressing({"Command2"})},
      {"Auflagerreaktion", toSupportReactions, pressing({})},
      {"Resultate Bemessung", toDesignResults,
       pressing({"Command10", "Command9", "Command2", "Command3", "Command4", "Command6", "Command7", "Command13"})},
      {"BLC T-Profil", toTSection, pressing({"Command3", "Command2", "Command4"})},
      {"monetäre Optimierung", toCostOptimisation, pressing({"Command1"})},
      {"Grafische Auswertung", toDiagrams, pressing({"Command5", "Command3", "Command4", "Command2"})},
      {"Drucken", toPrintDialog, pressing({"Command2", "Command3", "Command4"})},
      {"Pfosten", toPost, pressing({"Command3", "Command4", "Command5", "Command2", "Command7", "Command6"})},
      {"Pfosten drucken", toPostPrintDialog, pressing({"Command2"})},
      {"LAY", toPanel, pressing({"Command3"})},
  };
  return drivers;
}

// The text boxes a user can type into.
QStringList editableBoxes(forms::Window* window) {
  QStringList names;
  for (forms::TextBox* box : window->findChildren<forms::TextBox*>()) {
    if (box->isVisibleTo(window) && box->isEnabled() && !box->isReadOnly()) names << box->objectName();
  }
  return names;
}

struct BadText {
  const char* name;
  QString text;
};

const std::vector<BadText>& kBadTexts() {
  static const std::vector<BadText> texts = {
      {"empty", QString()},
      {"letters", QStringLiteral("abc")},
      {"1e308", QStringLiteral("1e308")},
      {"-1e308", QStringLiteral("-1e308")},
      {"1e-320", QStringLiteral("1e-320")},
      {"0", QStringLiteral("0")},
      {"300 characters", QStringLiteral("1234567890").repeated(30)},
  };
  return texts;
}

// Types as the user does: the old text selected and typed over, key by key,
// then Enter to end the typing.
void typeOver(forms::TextBox* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(box, Qt::Key_Delete);
  } else {
    QTest::keyClicks(box, text);
  }
  QTest::keyClick(box, Qt::Key_Return);
  box->clearFocus();
}

}  // namespace

class BadInputTest : public QObject {
  Q_OBJECT

 private slots:
  void everyWindowIsReached();
  void badTextsInEveryBox_data();
  void badTextsInEveryBox();
};

void BadInputTest::everyWindowIsReached() {
  for (const WindowDriver& driver : kDrivers()) {
    Run run;
    forms::Window* window = driver.reach(run);
    QVERIFY2(window && window->isVisible(), driver.name);
    for (const forms::Message& message : run.messages.messages())
      QVERIFY2(message.kind != forms::MessageKind::Error, qPrintable(message.text));
    checkScreen(run);
    QVERIFY2(leave(run), driver.name);
    run.ctx.windows.unloadAll();
    wintest::destroyUnloaded();
  }
}

void BadInputTest::badTextsInEveryBox_data() {
  QTest::addColumn<int>("driver");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  for (int d = 0; d < static_cast<int>(kDrivers().size()); ++d) {
    const WindowDriver& driver = kDrivers()[static_cast<std::size_t>(d)];
    QStringList boxes;
    {
      Run run;
      if (forms::Window* window = driver.reach(run)) boxes = editableBoxes(window);
      run.ctx.windows.unloadAll();
      wintest::destroyUnloaded();
    }
    // A window without boxes still has its buttons pressed and its screen checked.
    if (boxes.isEmpty()) QTest::addRow("%s", driver.name) << d << QString() << QString();
    for (const QString& box : boxes) {
      for (const BadText& bad : kBadTexts()) {
        QTest::addRow("%s %s %s", driver.name, qPrintable(box), bad.name) << d << box << bad.text;
      }
    }
  }
}

void BadInputTest::badTextsInEveryBox() {
  QFETCH(int, driver);
  QFETCH(QString, box);
  QFETCH(QString, text);
  const WindowDriver& d = kDrivers()[static_cast<std::size_t>(driver)];
  Run run;
  QPointer<forms::Window> window = d.reach(run);
  QVERIFY(window);

  QPointer<forms::TextBox> typed;
  QString before;
  if (!box.isEmpty()) {
    typed = window->findChild<forms::TextBox*>(box);
    QVERIFY(typed);
    before = typed->text();
    typeOver(typed, text);
    checkScreen(run);
  }
  if (window && !window->isUnloaded()) d.follow(run, *window);

  // The way back: at once, or once what was typed is put right.
  if (!leave(run)) {
    if (QTest::currentTestFailed()) return;
    if (typed) typed->setText(before);
    if (auto* results = loaded<windows::DesignResultsWindow>(run.ctx)) putDesignResultsRight(results);
    QVERIFY2(leave(run), "no way back to the main window");
  }
  run.ctx.windows.unloadAll();
  wintest::destroyUnloaded();
}

DIMTRA_TEST_CLASS(BadInputTest)

}  // namespace bad_input_test

#include "bad_input_test.moc"
