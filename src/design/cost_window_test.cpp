// The cost optimisation window "monetäre Optimierung", opened from the
// design results window as the program opens it, driven offscreen.
#include "design/cost_window.h"

#include <QTest>

#include <string>

#include "design/design_results_window.h"
#include "model/analysis.h"
#include "testing/window_tests.h"

using namespace windows;
using wintest::child;
using wintest::shown;

namespace {

struct Env : wintest::Session {
  Env() {
    m.Pi = 3.14159265359;
    m.BaseValues[model::kGLT] = {14, 11000, 1.2, 40};
    m.BaseValues[model::kRAV] = {12, 11000, 1.0, 20};
    m.BaseValues[model::kBLC] = {14, 11500, 1.2, 40};
    m.BaseValues[model::kGRDII] = {10, 10000, 1.0, 20};
    m.LoadCaseCount = 1;
    m.ActiveLoadCase = 1;
  }

  // "Optimiere" without a design results window.
  CostWindow& open() {
    ctx.open.costOptimisation();
    CostWindow* form = loaded<CostWindow>(ctx);
    if (!form) qFatal("Optimiere opened no window");
    return *form;
  }

  // The 100 mm row of each product as the product buttons keep it.
  void setRow1(double glt, double rav, double blc, double grd) {
    m.HeightsGLT[1] = glt;
    m.HeightsRAV[1] = rav;
    m.HeightsBLC[1] = blc;
    m.HeightsGRDII[1] = grd;
  }
};

void click(QWidget* window, const QString& name) {
  auto* button = child<QAbstractButton>(window, name);
  QVERIFY2(button != nullptr, qPrintable(name));
  QVERIFY2(button->isEnabled(), qPrintable(name + QStringLiteral(" is disabled")));
  QTest::mouseClick(button, Qt::LeftButton);
}

// Checks the boxes of the products named by index 0..3 (GLT, RAV, BLC, GRD II).
void check(QWidget* window, std::initializer_list<int> products) {
  for (int k : products) click(window, QStringLiteral("Check%1").arg(k + 1));
}

QString labelText(QWidget* window, const QString& name) {
  auto* label = child<forms::Label>(window, name);
  return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

// Row i of the result table: "height product".
QString row(QWidget* window, int i) {
  return labelText(window, QStringLiteral("Label3(%1)").arg(i)) + QLatin1Char(' ') +
         labelText(window, QStringLiteral("Label4(%1)").arg(i));
}

QStringList rows(QWidget* window) {
  QStringList texts;
  for (int i = 1; i <= 7; ++i) texts << row(window, i);
  return texts;
}

const QString kUntouched = QStringLiteral("Höhe Produkt");

}  // namespace

class CostWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void cheapestProductPerWidthFromTheDesignResults();
  void heightLimitsLeaveBlcAt350();
  void tiesKeepGlt();
  void boxesShowTheirPrices();
  void rowsWithoutCandidateKeepTheirTexts();
  void badPricesAreRefused();
  void backStartsAfreshNextTime();
  void captionsFit();
};

// One span of 4 m under 3 kN/m, creep 1.2, coefficients 1: M = 6 kNm,
// V = 6 kN, DEJ × creep = 12 kNm3, f_zul = 13.333 mm, so
// J = 1e12 × 12 / (E × 13.333) and h_d = (12 J / b)^(1/3); the sizes stay
// below 300 mm (c_h = 1) and h_d governs every row:
//   GLT   (E 11000, steps 40): J 81.82e6; b 100: 214.1 -> 240, b 120: 201.5
//         -> 240, b 140..220: 191.5 .. 165.2 -> 200
//   RAV   (E 11000, steps 20): b 100, 120: 220; b 140, 160: 200
//   BLC   (E 11500, steps 40): J 78.26e6; b 100: 211.0 -> 240; b 120..160
//         -> 200
//   GRD II (E 10000, steps 20): J 90e6; b 100: 221.0 -> 240, b 120: 208.0
//         -> 220, b 140..180: 197.3 .. 181.7 -> 200, b 200, 220: 175.4,
//         169.9 -> 180
// Cost figures p h / 1000 at 1100, 1000, 900, 630 Fr./m3:
//   row 1: GLT 264, RAV 220, BLC 216, GRD II 151.2; row 2: 264, 220, 180,
//   138.6; rows 3, 4: 220, 200, 180, 126; rows 5..7 GLT 220, GRD II 126
//   or 113.4.  GRD II (within its 300 mm) is cheapest in every row.
// Without GRD II: BLC in rows 1..4, GLT in rows 5..7.
// The batch calculator gives the same rows (cli/batch_design_extras_test.cpp).
void CostWindowTest::cheapestProductPerWidthFromTheDesignResults() {
  Env env;
  env.m.MemberKind = std::string(1, 'T');  // (a plain literal trips a false GCC 12 -Wrestrict warning)
  env.m.SpanCount = 1;
  env.m.SpanLength[1] = 4;
  env.m.StiffnessRatio[1] = 1;
  env.m.UniformLoad[1] = 3;
  model::ClearCantileverResults(env.m);
  model::RunAnalysis(env.m);
  DesignResultsWindow& results = load<DesignResultsWindow>(env.ctx);
  results.prepareForDesignPath(QStringLiteral("0"));
  results.showCoefficients();
  env.m.CreepFactorText = "1.2";
  results.showCreepFactor();
  results.showModeless();
  for (const char* product : {"Command2", "Command3", "Command4", "Command7"}) click(&results, product);
  click(&results, "Command13");  // "Optimiere"

  auto* form = loaded<CostWindow>(env.ctx);
  QVERIFY(form != nullptr);
  QVERIFY(form->isVisible());
  QCOMPARE(form->caption(), QStringLiteral("monetäre Optimierung"));
  QCOMPARE(rows(form), QStringList(7, kUntouched));
  check(form, {0, 1, 2, 3});
  click(form, "Command1");
  QCOMPARE(rows(form), (QStringList{"240 SLD", "220 SLD", "200 SLD", "200 SLD", "200 SLD", "180 SLD", "180 SLD"}));

  click(form, "Check4");  // GRD II left out
  click(form, "Command1");
  QCOMPARE(rows(form), (QStringList{"240 BLC", "200 BLC", "200 BLC", "200 BLC", "200 GLT", "200 GLT", "200 GLT"}));
  QCOMPARE(env.messages.count(), 0);
}

// GLT 300, RAV 320, BLC 350, GRD II 400 mm at the initial prices: cost
// figures 330, 320, 315 and 252.  GRD II is made only up to 300 mm and RAV
// up to 240 mm, so BLC (315) wins over GLT (330).
void CostWindowTest::heightLimitsLeaveBlcAt350() {
  Env env;
  env.setRow1(300, 320, 350, 400);
  CostWindow& form = env.open();
  check(&form, {0, 1, 2, 3});
  click(&form, "Command1");
  QCOMPARE(row(&form, 1), QStringLiteral("350 BLC"));
  // No product has a height in the other rows: they keep their texts.
  for (int i = 2; i <= 7; ++i) QCOMPARE(row(&form, i), kUntouched);

  // A notch of 40 mm counts for RAV: 200 + 40 = 240 is still made, at
  // 1000 × 0.200 = 200 the cheapest.
  env.setRow1(300, 200, 350, 400);
  env.m.Design.NotchDepth = 40;
  click(&form, "Command1");
  QCOMPARE(row(&form, 1), QStringLiteral("200 RAV"));
  env.m.Design.NotchDepth = 41;
  click(&form, "Command1");
  QCOMPARE(row(&form, 1), QStringLiteral("350 BLC"));
}

// GLT 200 mm at 1100: 220; RAV 220 mm at 1000: 220.  Equal: GLT stays.
void CostWindowTest::tiesKeepGlt() {
  Env env;
  env.setRow1(200, 220, 0, 0);
  CostWindow& form = env.open();
  check(&form, {0, 1});
  click(&form, "Command1");
  QCOMPARE(row(&form, 1), QStringLiteral("200 GLT"));
  // At 999 Fr./m3 RAV costs 999 × 0.220 = 219.78 < 220 and wins.
  child<forms::TextBox>(&form, "Text2")->setText(QStringLiteral("999"));
  click(&form, "Command1");
  QCOMPARE(row(&form, 1), QStringLiteral("220 RAV"));
}

void CostWindowTest::boxesShowTheirPrices() {
  Env env;
  env.setRow1(300, 200, 300, 200);
  CostWindow& form = env.open();
  const QStringList prices{"1100", "1000", "900", "630"};
  for (int k = 0; k < 4; ++k) {
    const QString box = QStringLiteral("Text%1").arg(k + 1);
    const QString unit = QStringLiteral("Label1(%1)").arg(k);
    QVERIFY(!child<forms::CheckBox>(&form, QStringLiteral("Check%1").arg(k + 1))->isChecked());
    QVERIFY(!shown(&form, box));
    QVERIFY(!shown(&form, unit));
    QCOMPARE(child<forms::TextBox>(&form, box)->text(), prices[k]);
    check(&form, {k});
    QVERIFY(shown(&form, box));
    QVERIFY(shown(&form, unit));
    QCOMPARE(labelText(&form, unit), QStringLiteral("Fr./m3"));
  }
  for (int k = 0; k < 4; ++k) check(&form, {k});  // cleared again
  for (int k = 0; k < 4; ++k) QVERIFY(!shown(&form, QStringLiteral("Text%1").arg(k + 1)));
  // No box checked: "Optimiere" changes nothing.
  click(&form, "Command1");
  QCOMPARE(rows(&form), QStringList(7, kUntouched));
  QCOMPARE(env.messages.count(), 0);
}

void CostWindowTest::rowsWithoutCandidateKeepTheirTexts() {
  Env env;
  env.setRow1(300, 0, 0, 400);
  CostWindow& form = env.open();
  check(&form, {0});
  click(&form, "Command1");
  QCOMPARE(row(&form, 1), QStringLiteral("300 GLT"));
  // Only GRD II, above its 300 mm: no candidate, the row keeps GLT.
  check(&form, {0, 3});
  click(&form, "Command1");
  QCOMPARE(row(&form, 1), QStringLiteral("300 GLT"));
}

void CostWindowTest::badPricesAreRefused() {
  Env env;
  env.setRow1(300, 200, 300, 200);
  CostWindow& form = env.open();
  check(&form, {0, 1});
  click(&form, "Command1");
  QCOMPARE(row(&form, 1), QStringLiteral("200 RAV"));
  for (const char* price : {"0", "-5", "abc"}) {
    env.messages.clear();
    child<forms::TextBox>(&form, "Text1")->setText(QString::fromLatin1(price));
    click(&form, "Command1");
    QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Die Preise müssen grösser als 0 sein!")});
    QCOMPARE(env.messages.last().title, QStringLiteral("Fehler"));
    QCOMPARE(row(&form, 1), QStringLiteral("200 RAV"));  // left as it was
  }
  // The price of an unchecked product does not count.
  check(&form, {0});
  env.messages.clear();
  click(&form, "Command1");
  QCOMPARE(env.messages.count(), 0);
}

void CostWindowTest::backStartsAfreshNextTime() {
  Env env;
  env.setRow1(300, 200, 300, 200);
  CostWindow& form = env.open();
  check(&form, {0});
  child<forms::TextBox>(&form, "Text1")->setText(QStringLiteral("2000"));
  click(&form, "Command1");
  click(&form, "Command2");  // "Zurück"
  QVERIFY(form.isUnloaded());
  wintest::destroyUnloaded();
  CostWindow& again = env.open();
  QVERIFY(!child<forms::CheckBox>(&again, "Check1")->isChecked());
  QCOMPARE(child<forms::TextBox>(&again, "Text1")->text(), QStringLiteral("1100"));
  QCOMPARE(rows(&again), QStringList(7, kUntouched));
}

void CostWindowTest::captionsFit() {
  Env env;
  CostWindow& form = env.open();
  check(&form, {0, 1, 2, 3});
  for (QWidget* control : form.findChildren<QWidget*>()) {
    QVERIFY2(wintest::captionFits(control), qPrintable(control->objectName()));
  }
  const QString dir = qEnvironmentVariable("DIMTRA_GRAB_DIR");
  if (!dir.isEmpty()) form.grab().save(dir + QStringLiteral("/cost.png"));
}

DIMTRA_TEST_CLASS(CostWindowTest)
#include "cost_window_test.moc"
