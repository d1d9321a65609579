// Reading and writing numbers: the leading-number rule, the format patterns and the
// general format, under a German environment (the program runs with "," as the user's
// decimal separator, reads "." and "," and writes ".").
#include "forms/number_text.h"
#include "forms/application_setup.h"
#include "forms/numbers.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>

using namespace forms;

namespace number_text_test {

namespace {
QString germanDecimalPointBeforeSetup;
}

class NumberTextTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void numberRules_data();
  void numberRules();
  void dotDecimalEverywhere();
};

void NumberTextTest::initTestCase() {
  // The tests below mean something only if Qt took the German separator
  // from the environment before useDotDecimal().
  QVERIFY2(germanDecimalPointBeforeSetup == QStringLiteral(","),
           "the environment is not German: the number rules would be tested under \".\" anyway");
}

void NumberTextTest::numberRules_data() {
  QTest::addColumn<QString>("rule");  // "read", "general" or a format pattern
  QTest::addColumn<QString>("text");  // input of "read"
  QTest::addColumn<double>("value");  // input of the formats
  QTest::addColumn<QString>("expectedText");
  QTest::addColumn<double>("expectedValue");

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();

  const auto read = [](const char* text, double expected) {
    QTest::addRow("read \"%s\"", text) << QStringLiteral("read") << QString::fromUtf8(text) << 0.0 << QString()
                                       << expected;
  };
  const auto format = [](const char* rule, double value, const char* expected) {
    QTest::addRow("%s %.17g -> \"%s\"", rule, value, expected)
        << QString::fromLatin1(rule) << QString() << value << QString::fromUtf8(expected) << 0.0;
  };

  // Leading-number rule.
  read("", 0);
  read("abc", 0);
  // A decimal comma reads like a decimal point; the first of them counts.
  read("1,5", 1.5);
  read("4,5", 4.5);
  read("2,5 kN/m2", 2.5);
  read("-0,75", -0.75);
  read(",5", 0.5);
  read("-,25", -0.25);
  read("5,", 5);
  read(",", 0);
  read("1,5.3", 1.5);
  read("1.5,3", 1.5);
  read("1,,5", 1);
  read("1,5e3", 1500);
  read("3,0E-1", 0.3);
  read("  12,25m", 12.25);
  read("2.5m", 2.5);
  read("-", 0);
  read("+", 0);
  read(".", 0);
  read(".5", 0.5);
  read("5.", 5);
  read("-.25", -0.25);
  read("+3", 3);
  read("  7", 7);
  read("\t-4.5e1 kN", -45);
  read("1e3", 1000);
  read("1E3", 1000);
  read("2e", 2);
  read("2e+", 2);
  read("2E-3x", 0.002);
  read("1.2.3", 1.2);
  read("1 2", 1);
  read("- 5", 0);
  read("0x10", 0);
  read("007", 7);
  read("12'345", 12);
  read("1e400", 0);   // beyond double: read as no number
  read("1e-400", 0);  // below the smallest double
  read("1e-320", 0);  // below the smallest normal double: no trace of a value left to compute with
  read("-2.5e-310", 0);
  read("0.1", 0.1);

  // "#0"
  format("#0", 0, "0");
  format("#0", 0.5, "1");
  format("#0", 1.5, "2");
  format("#0", 2.5, "3");
  format("#0", -2.5, "-3");
  format("#0", -0.4, "0");
  format("#0", 1234.49, "1234");
  format("#0", 999.5, "1000");
  format("#0", 1e6, "1000000");
  // "#0.0"
  format("#0.0", 0, "0.0");
  format("#0.0", 0.25, "0.3");
  format("#0.0", 0.35, "0.4");  // binary 0.34999999999999997...
  format("#0.0", -0.05, "-0.1");
  format("#0.0", -0.04, "0.0");
  format("#0.0", 12.96, "13.0");
  // "#0.00"
  format("#0.00", 2.345, "2.35");  // binary 2.34499999999999997...
  format("#0.00", 2.675, "2.68");
  format("#0.00", 1.005, "1.01");
  format("#0.00", -2.345, "-2.35");
  format("#0.00", -0.004, "0.00");
  format("#0.00", -0.005, "-0.01");
  format("#0.00", 0, "0.00");
  format("#0.00", 0.1 + 0.2, "0.30");
  format("#0.00", 1e6, "1000000.00");
  format("#0.00", 123456789.125, "123456789.13");
  format("#0.00", 1e15, "1000000000000000.00");
  // "#0.000"
  format("#0.000", 1.0005, "1.001");
  format("#0.000", 0.0004, "0.000");
  format("#0.000", -1.2344, "-1.234");
  format("#0.000", 12.3456789, "12.346");
  // "####"
  format("####", 0, "");
  format("####", 0.4, "");
  format("####", -0.4, "");
  format("####", 0.5, "1");
  format("####", 280, "280");
  format("####", 1234.5, "1235");
  format("####", -17.5, "-18");
  // "0.00" and "###0.00"
  format("0.00", 0, "0.00");
  format("0.00", 0.125, "0.13");
  format("0.00", 7.5, "7.50");
  format("###0.00", 1234.5, "1234.50");
  format("###0.00", 0.004, "0.00");
  format("###0.00", -3.14159, "-3.14");
  // "#0.##"
  format("#0.##", 0, "0");
  format("#0.##", 2.5, "2.5");
  format("#0.##", 3, "3");
  format("#0.##", 2.345, "2.35");
  format("#0.##", 2.999, "3");
  format("#0.##", 0.1, "0.1");
  format("#0.##", 10.2, "10.2");
  format("#0.##", -1.25, "-1.25");
  format("#0.##", 0.001, "0");
  format("#0.##", -0.001, "0");
  // "##'###"
  format("##'###", 0, "");
  format("##'###", 0.3, "");
  format("##'###", 999, "999");
  format("##'###", 999.5, "1'000");
  format("##'###", 11000, "11'000");
  format("##'###", 12345, "12'345");
  format("##'###", 1234567, "1'234'567");
  format("##'###", -12345.6, "-12'346");
  // General format.
  format("general", 0, "0");
  format("general", -0.0, "0");
  format("general", 3, "3");
  format("general", 100, "100");
  format("general", 2.5, "2.5");
  format("general", -1.5, "-1.5");
  format("general", 0.1 + 0.2, "0.3");
  format("general", 0.01, "0.01");
  format("general", 1.0 / 3.0, "0.333333333333333");
  format("general", 2.0 / 3.0, "0.666666666666667");
  format("general", 3.14159265359, "3.14159265359");
  format("general", 123456789012345.0, "123456789012345");
  format("general", 1e-6, "0.000001");
  format("general", 1.5e-6, "0.0000015");
  format("general", 1e-7, "1E-07");
  format("general", -2.5e-8, "-2.5E-08");
  format("general", 1e15, "1E+15");
  format("general", 1e20, "1E+20");
  // Never "nan" or "inf" on screen.
  for (const char* rule : {"#0", "#0.0", "#0.00", "#0.000", "####", "0.00", "###0.00", "#0.##", "##'###", "general"}) {
    format(rule, nan, "");
    format(rule, inf, "");
    format(rule, -inf, "");
  }
}

void NumberTextTest::numberRules() {
  QFETCH(QString, rule);
  QFETCH(QString, text);
  QFETCH(double, value);
  QFETCH(QString, expectedText);
  QFETCH(double, expectedValue);

  if (rule == QLatin1String("read")) {
    QCOMPARE(leadingNumber(text), expectedValue);
    QCOMPARE(plain::leadingNumber(text.toStdString()), expectedValue);
  } else if (rule == QLatin1String("general")) {
    QCOMPARE(generalFormat(value), expectedText);
    QCOMPARE(QString::fromStdString(plain::generalFormat(value)), expectedText);
  } else {
    const QByteArray pattern = rule.toLatin1();
    QCOMPARE(formatNumber(value, pattern.toStdString()), expectedText);
  }
}

void NumberTextTest::dotDecimalEverywhere() {
  QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
  QCOMPARE(QLocale().toString(1.5), QStringLiteral("1.5"));
  QCOMPARE(QString::number(1.5), QStringLiteral("1.5"));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", 1.5);
  QCOMPARE(QString::fromLatin1(buffer), QStringLiteral("1.50"));
  QCOMPARE(std::strtod("2.25", nullptr), 2.25);
  QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral("."));
  QCOMPARE(formatNumber(1234.5, "###0.00"), QStringLiteral("1234.50"));
  QCOMPARE(generalFormat(1.5), QStringLiteral("1.5"));
  QCOMPARE(leadingNumber(QStringLiteral("1.5")), 1.5);
  QCOMPARE(leadingNumber(QStringLiteral("1,5")), 1.5);
}

// The user's environment is German; the C library takes it in the QApplication
// constructor when the locale is installed, Qt's own locale takes it in any case.
static void germanEnvironment() {
  qputenv("LANG", "de_DE.UTF-8");
  qputenv("LC_ALL", "de_DE.UTF-8");
}
static void dotDecimalAfterNotingGermanOne() {
  germanDecimalPointBeforeSetup = QLocale().decimalPoint();
  useDotDecimal();
}
DIMTRA_TEST_CLASS_SETUP(NumberTextTest, Widgets, germanEnvironment, dotDecimalAfterNotingGermanOne)

}  // namespace number_text_test

#include "number_text_test.moc"
