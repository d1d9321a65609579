// The files read at start, where dimtra.cfg lives, the start-up message and the
// display check of the program.
#include "app/startup.h"
#include "app/display_check.h"
#include "base/context.h"

#include "forms/desktop_services.h"
#include "forms/message_boxes.h"
#include "forms/print_clock.h"
#include "forms/print_font_metrics.h"
#include "forms/print_target.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace startup_test {

namespace {

// Start-up prints nothing; the context still needs somewhere to print to.
struct NoPrinting {
  forms::print::RecordingPrintTarget target;
  forms::print::FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 30))};
  forms::print::FixedFontMetrics metrics;
  windows::Printing services() { return {target, clock, metrics}; }
};

// A failed QVERIFY here returns from writeFile only, so the calling test goes on and fails later
// on its own checks.
void writeFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// The 24 base values in groups of four, as the hand-made test files hold them.
const QByteArray kBaseValuesCommas =
    "14.0, 11000, 1.20, 40\n12.0, 11000, 1.00, 20\n14.0, 11500, 1.20, 40\n"
    "10.0, 10000, 1.00, 20\n10.0, 10000, 0.90, 20\n9.0, 8000, 0.80, 3\n";

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void startReadsBothFilesAndSetsStartValues();
  void startWithBaseValuesOneItemPerLine();
  void startWithoutBaseValuesFails_data();
  void startWithoutBaseValuesFails();
  void baseValuesThatCannotBeReadAreNotMissing();
  void missingBaseValuesMessageHasThreeLines();
  void unitFactorFromConfigurationFile_data();
  void unitFactorFromConfigurationFile();
  void startWarnsOfAConfigurationWithoutLoadUnit();
  void unitFactorIsWrittenAndReadBack();
  void configurationFileBesideWritableProgram();
  void configurationFileInUserDirectoryWhenProgramDirectoryIsReadOnly();
  void startUsesGivenConfigurationPath();
  void messageBoxShowsCarriageReturnsAsLines();
  void displayCheck_data();
  void displayCheck();
};

// The model starts with values other than the start values, so each later comparison shows that
// setStartValues overwrote them.
void StartupTest::startReadsBothFilesAndSetsStartValues() {
  QTemporaryDir dir;
  writeFile(dir.filePath("grundw.cfg"), kBaseValuesCommas);
  writeFile(dir.filePath("dimtra.cfg"), "0.01\n");

  model::DesignModel m = model::StartModel();
  m.MemberKind = std::string(1, 'S');  // (a plain literal trips a false GCC 12 -Wrestrict warning)
  m.LeftEnd = 2;
  m.DurationFactor = 0.8;
  m.LineLoadsOnly = true;
  forms::RecordingMessageBoxes messages;
  forms::RecordingDesktopServices desktop;
  NoPrinting printing;
  windows::Context ctx(m, messages, desktop, printing.services());
  // configPath stays empty, so the location search runs. The temporary directory is writable, so
  // dimtra.cfg beside it is both read and written.
  ctx.programDir = dir.path();

  QString refusal;
  QVERIFY(app::readStartFiles(ctx, refusal));
  QCOMPARE(refusal, QString());
  QCOMPARE(messages.count(), 0);
  QCOMPARE(ctx.configPath, QDir(dir.path()).filePath("dimtra.cfg"));
  QCOMPARE(m.UnitFactor, 0.01);
  QCOMPARE(m.BaseValues[model::kGLT].AllowableBending, 14.0);
  QCOMPARE(m.BaseValues[model::kGLT].EModulus, 11000.0);
  QCOMPARE(m.BaseValues[model::kRAV].AllowableShear, 1.0);
  QCOMPARE(m.BaseValues[model::kGRDII].HeightStep, 20.0);
  QCOMPARE(m.BaseValues[model::kLAY].AllowableBending, 9.0);
  QCOMPARE(m.BaseValues[model::kLAY].HeightStep, 3.0);
  QCOMPARE(m.MemberKind, std::string("T"));
  // LeftEnd was set to 2. The start values put both ends back to kPinned, which compares equal to
  // 0.
  QCOMPARE(m.LeftEnd, 0);
  QCOMPARE(m.RightEnd, 0);
  QCOMPARE(m.DurationFactor, 1.0);
  QCOMPARE(m.MoistureFactor, 1.0);
  QCOMPARE(m.TiltMode, 1.0);
  QCOMPARE(m.RoofShapeFactor, 1.0);
  QCOMPARE(m.LineLoadsOnly, false);
}

void StartupTest::startWithBaseValuesOneItemPerLine() {
  QTemporaryDir dir;
  QByteArray onePerLine = kBaseValuesCommas;
  // Every ", " becomes a line break, which gives 24 lines of one number each. The groups must come
  // out the same, so grouping follows the count of numbers, not the lines.
  onePerLine.replace(", ", "\n");
  writeFile(dir.filePath("grundw.cfg"), onePerLine);

  model::DesignModel m = model::StartModel();
  forms::RecordingMessageBoxes messages;
  forms::RecordingDesktopServices desktop;
  NoPrinting printing;
  windows::Context ctx(m, messages, desktop, printing.services());
  ctx.programDir = dir.path();

  QString refusal;
  QVERIFY(app::readStartFiles(ctx, refusal));
  // kBLC is the third group, whose second value is 11500; kBLX is the fifth, whose third value is
  // 0.90.
  QCOMPARE(m.BaseValues[model::kBLC].EModulus, 11500.0);
  QCOMPARE(m.BaseValues[model::kBLX].AllowableShear, 0.9);
  // No dimtra.cfg: loads in kN.
  QCOMPARE(m.UnitFactor, 1.0);
}

void StartupTest::startWithoutBaseValuesFails_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<bool>("present");
  QTest::addColumn<QString>("firstLine");  // of the message the main window shows
  // With present false no file is written, so only this row reports "fehlt". The empty row writes
  // an empty file and is reported as holding no number.
  QTest::newRow("missing") << QByteArray() << false << QStringLiteral("File grundw.cfg fehlt!");
  // Dropping ", 3" from the last line leaves 23 numbers.
  QTest::newRow("23 numbers") << QByteArray(kBaseValuesCommas).replace(", 3\n", "\n") << true
                              << QStringLiteral(
                                     "Die Datei grundw.cfg ist fehlerhaft: enthält 23 Zahlen, erwartet sind genau 24!");
  // One number more, or four at the top, would shift every group by one.
  QTest::newRow("25 numbers") << QByteArray(kBaseValuesCommas) + "7\n"
                              << true
                              << QStringLiteral(
                                     "Die Datei grundw.cfg ist fehlerhaft: enthält 25 Zahlen, erwartet sind genau 24!");
  // Four extra numbers plus the 24 give 28.
  QTest::newRow("four more at the top")
      << QByteArray("1, 2, 3, 4\n") + kBaseValuesCommas << true
      << QStringLiteral("Die Datei grundw.cfg ist fehlerhaft: enthält 28 Zahlen, erwartet sind genau 24!");
  QTest::newRow("48 numbers") << kBaseValuesCommas + kBaseValuesCommas << true
                              << QStringLiteral(
                                     "Die Datei grundw.cfg ist fehlerhaft: enthält 48 Zahlen, erwartet sind genau 24!");
  QTest::newRow("empty") << QByteArray() << true
                         << QStringLiteral(
                                "Die Datei grundw.cfg ist fehlerhaft: enthält keine Zahl, erwartet sind genau 24!");
  QTest::newRow("not numbers") << QByteArray("Grundwerte\n") + kBaseValuesCommas << true
                               << QStringLiteral(
                                      "Die Datei grundw.cfg ist fehlerhaft: Zeile 1: \"Grundwerte\" ist keine Zahl!");
  QTest::newRow("a letter in line 3") << QByteArray(kBaseValuesCommas).replace("11500", "115OO") << true
                                      << QStringLiteral(
                                             "Die Datei grundw.cfg ist fehlerhaft: Zeile 3: \"115OO\" ist keine Zahl!");
}

void StartupTest::startWithoutBaseValuesFails() {
  QFETCH(QByteArray, content);
  QFETCH(bool, present);
  QFETCH(QString, firstLine);
  QTemporaryDir dir;
  if (present) writeFile(dir.filePath("grundw.cfg"), content);

  model::DesignModel m = model::StartModel();
  forms::RecordingMessageBoxes messages;
  forms::RecordingDesktopServices desktop;
  NoPrinting printing;
  windows::Context ctx(m, messages, desktop, printing.services());
  ctx.programDir = dir.path();

  QString refusal;
  QVERIFY(!app::readStartFiles(ctx, refusal));
  // No dimtra.cfg exists in these rows, so no unit warning is given either.
  QCOMPARE(messages.count(), 0);  // the main window says it
  // Stays 0 because the base values reach the model only after a successful read.
  QCOMPARE(m.BaseValues[model::kGLT].AllowableBending, 0.0);
  // Every refusal splits into three "\r" parts: the first line, the contact heading and the
  // contact line. Only the first two are compared.
  const QStringList lines = refusal.split(QLatin1Char('\r'));
  QCOMPARE(lines.size(), 3);
  QCOMPARE(lines[0], firstLine);
  QCOMPARE(lines[1], QStringLiteral("Nehmen Sie Kontakt auf mit:"));
}

void StartupTest::baseValuesThatCannotBeReadAreNotMissing() {
  QTemporaryDir dir;
  // A directory named grundw.cfg exists but cannot be read as a file, which must give the
  // unreadable text, not "fehlt".
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("grundw.cfg")));  // a folder in its place
  model::DesignModel m = model::StartModel();
  forms::RecordingMessageBoxes messages;
  forms::RecordingDesktopServices desktop;
  NoPrinting printing;
  windows::Context ctx(m, messages, desktop, printing.services());
  ctx.programDir = dir.path();
  QString refusal;
  QVERIFY(!app::readStartFiles(ctx, refusal));
  // The trailing "\r" shows that the contact lines still follow.
  QVERIFY2(refusal.startsWith(QStringLiteral("Die Datei grundw.cfg kann nicht gelesen werden!\r")),
           qPrintable(refusal));
}

void StartupTest::missingBaseValuesMessageHasThreeLines() {
  const QString text = app::missingBaseValuesMessage();
  const QStringList lines = text.split(QLatin1Char('\r'));
  QCOMPARE(lines.size(), 3);
  QCOMPARE(lines[0], QStringLiteral("File grundw.cfg fehlt!"));
  QCOMPARE(lines[1], QStringLiteral("Nehmen Sie Kontakt auf mit:"));
  // The third line is the maker's contact line; only its start and mail domain are checked.
  QVERIFY(lines[2].startsWith(QStringLiteral("Korvane Vava AG")));
  QVERIFY(lines[2].contains(QStringLiteral("@korvane-vava.example")));
  // The lines are separated by "\r" alone; the message box turns them into line breaks, as
  // messageBoxShowsCarriageReturnsAsLines checks.
  QVERIFY(!text.contains(QLatin1Char('\n')));
}

void StartupTest::unitFactorFromConfigurationFile_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<bool>("present");
  QTest::addColumn<double>("factor");
  QTest::addColumn<QString>("problem");  // empty: nothing to warn of
  QTest::newRow("kN") << QByteArray("1\n") << true << 1.0 << QString();
  QTest::newRow("kg") << QByteArray("0.01\n") << true << 0.01 << QString();
  // Quotes, surrounding blanks and a CRLF ending are accepted, as in grundw.cfg.
  QTest::newRow("quoted, blanks") << QByteArray("  \"0.01\"  \r\n") << true << 0.01 << QString();
  QTest::newRow("more items") << QByteArray("0.01, 7\n") << true << 0.01 << QString();
  // Never chosen: kN, nothing to warn of.
  QTest::newRow("missing") << QByteArray() << false << 1.0 << QString();
  // An empty file, unlike a missing one, was meant to hold a unit and so is warned of.
  QTest::newRow("empty") << QByteArray() << true << 1.0 << QStringLiteral("enthält keine Lasteinheit");
  QTest::newRow("unreadable") << QByteArray("kg\n") << true << 1.0 << QStringLiteral("Zeile 1: \"kg\" ist keine Zahl");
  // Only the factors of kN and kg: 7 would turn a typed 3.2 kg/m into 22.4 kN/m.
  QTest::newRow("seven") << QByteArray("7\n") << true << 1.0
                         << QStringLiteral("7 ist keine Lasteinheit (1 für kN, 0.01 für kg)");
  // Equality is exact, so a value just above 0.01 is refused, and the warning prints all its
  // digits.
  QTest::newRow("kg as 0.010000001") << QByteArray("0.010000001\n") << true << 1.0
                                     << QStringLiteral("0.010000001 ist keine Lasteinheit (1 für kN, 0.01 für kg)");
  QTest::newRow("zero") << QByteArray("0\n") << true << 1.0
                        << QStringLiteral("0 ist keine Lasteinheit (1 für kN, 0.01 für kg)");
  QTest::newRow("negative") << QByteArray("-0.01\n") << true << 1.0
                            << QStringLiteral("-0.01 ist keine Lasteinheit (1 für kN, 0.01 für kg)");
}

void StartupTest::unitFactorFromConfigurationFile() {
  QFETCH(QByteArray, content);
  QFETCH(bool, present);
  QFETCH(double, factor);
  QFETCH(QString, problem);
  QTemporaryDir dir;
  const QString path = dir.filePath("dimtra.cfg");
  if (present) writeFile(path, content);
  // why starts non-empty to show that readUnitFactor clears problem on a good read.
  QString why = QStringLiteral("not set");
  QCOMPARE(app::readUnitFactor(path, &why), factor);
  QCOMPARE(why, problem);
  // The same call without a problem pointer must give the same factor.
  QCOMPARE(app::readUnitFactor(path), factor);
}

void StartupTest::startWarnsOfAConfigurationWithoutLoadUnit() {
  QTemporaryDir dir;
  writeFile(dir.filePath("grundw.cfg"), kBaseValuesCommas);
  writeFile(dir.filePath("dimtra.cfg"), "7\n");

  model::DesignModel m = model::StartModel();
  // UnitFactor starts at 0.01, so the later comparison shows that the refused file really sets kN.
  m.UnitFactor = 0.01;
  forms::RecordingMessageBoxes messages;
  forms::RecordingDesktopServices desktop;
  NoPrinting printing;
  windows::Context ctx(m, messages, desktop, printing.services());
  ctx.programDir = dir.path();
  QString refusal;
  QVERIFY(app::readStartFiles(ctx, refusal));  // the program goes on, in kN
  QCOMPARE(m.UnitFactor, 1.0);
  QCOMPARE(messages.count(), 1);
  // The warning goes through the context's message boxes and is recorded with its kind, title and
  // icon.
  QCOMPARE(messages.last().kind, forms::MessageKind::Warning);
  QCOMPARE(messages.last().title, QStringLiteral("Achtung"));
  QCOMPARE(messages.last().icon, forms::MessageIcon::Exclamation);
  QCOMPARE(messages.last().text,
           QStringLiteral("Die Datei ") + QDir::toNativeSeparators(dir.filePath("dimtra.cfg")) +
               QStringLiteral(" ist fehlerhaft: 7 ist keine Lasteinheit (1 für kN, 0.01 für kg)!\nDie Lasten werden "
                              "in kN eingegeben und angezeigt; die Einheit wird unter Einstellung > Konfiguration "
                              "gewählt."));
  // The base values are read all the same.
  QCOMPARE(m.BaseValues[model::kGLT].AllowableBending, 14.0);
}

void StartupTest::unitFactorIsWrittenAndReadBack() {
  QTemporaryDir dir;
  const QString path = dir.filePath("a/b/dimtra.cfg");  // directories are made as needed
  QVERIFY(app::writeUnitFactor(path, 0.01));
  QCOMPARE(app::readUnitFactor(path), 0.01);
  // Writing 1 replaces the earlier 0.01 in the same file.
  QVERIFY(app::writeUnitFactor(path, 1));
  QCOMPARE(app::readUnitFactor(path), 1.0);
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  // The file holds "1" with no decimals, which is the general format of 1; trimmed drops the
  // newline.
  QCOMPARE(file.readAll().trimmed(), QByteArray("1"));
}

void StartupTest::configurationFileBesideWritableProgram() {
  QTemporaryDir program;
  QTemporaryDir user;
  QVERIFY(app::isWritableDirectory(program.path()));
  // A path that does not exist fails at the isDir test before any probe file is tried.
  QVERIFY(!app::isWritableDirectory(program.filePath("no such directory")));
  // With a writable program directory, both paths lie beside the program, whatever the user
  // directory holds.
  const app::ConfigLocation location = app::locateConfigFile(program.path(), user.path(), true);
  QCOMPARE(location.readPath, QDir(program.path()).filePath("dimtra.cfg"));
  QCOMPARE(location.writePath, location.readPath);
}

void StartupTest::configurationFileInUserDirectoryWhenProgramDirectoryIsReadOnly() {
  QTemporaryDir program;
  QTemporaryDir user;
  const QString besideProgram = QDir(program.path()).filePath("dimtra.cfg");
  // This directory does not exist yet; writeUnitFactor below creates it.
  const QString userDir = user.filePath("korvane-vava/dimtra");
  const QString inUserDir = QDir(userDir).filePath("dimtra.cfg");

  // Neither file: the user's file is read (missing: kN) and written.
  app::ConfigLocation location = app::locateConfigFile(program.path(), userDir, false);
  QCOMPARE(location.readPath, inUserDir);
  QCOMPARE(location.writePath, inUserDir);

  // Only the installed copy: it is read, the user's file is written.
  writeFile(besideProgram, "0.01\n");
  location = app::locateConfigFile(program.path(), userDir, false);
  QCOMPARE(location.readPath, besideProgram);
  QCOMPARE(location.writePath, inUserDir);
  QCOMPARE(app::readUnitFactor(location.readPath), 0.01);

  // Once written, the user's file wins.
  QVERIFY(app::writeUnitFactor(location.writePath, 1));
  location = app::locateConfigFile(program.path(), userDir, false);
  QCOMPARE(location.readPath, inUserDir);
  QCOMPARE(app::readUnitFactor(location.readPath), 1.0);
  // Writing the user's file never changes the copy beside the program.
  QCOMPARE(app::readUnitFactor(besideProgram), 0.01);
}

void StartupTest::startUsesGivenConfigurationPath() {
  QTemporaryDir program;
  QTemporaryDir user;
  writeFile(program.filePath("grundw.cfg"), kBaseValuesCommas);
  writeFile(program.filePath("dimtra.cfg"), "1\n");
  const QString userFile = user.filePath("dimtra.cfg");
  // The program copy says kN and the user file kg, so a result of 0.01 shows that the given path
  // wins over the location search.
  writeFile(userFile, "0.01\n");

  model::DesignModel m = model::StartModel();
  forms::RecordingMessageBoxes messages;
  forms::RecordingDesktopServices desktop;
  NoPrinting printing;
  windows::Context ctx(m, messages, desktop, printing.services());
  ctx.programDir = program.path();
  ctx.configPath = userFile;
  QString refusal;
  QVERIFY(app::readStartFiles(ctx, refusal));
  // A given configPath is kept as it is.
  QCOMPARE(ctx.configPath, userFile);
  QCOMPARE(m.UnitFactor, 0.01);
}

void StartupTest::messageBoxShowsCarriageReturnsAsLines() {
  const forms::Message message{forms::MessageKind::Error, QStringLiteral("Fehler"), app::missingBaseValuesMessage(),
                               forms::MessageIcon::Stop};
  // The box is built but never shown; unique_ptr deletes it.
  std::unique_ptr<QMessageBox> box(forms::QtMessageBoxes::build(message));
  QCOMPARE(box->windowTitle(), message.title);
  // An Error message with the Stop icon becomes a Critical box.
  QCOMPARE(box->icon(), QMessageBox::Critical);
  const QStringList lines = box->text().split(QLatin1Char('\n'));
  QCOMPARE(lines.size(), 3);
  QCOMPARE(lines[0], QStringLiteral("File grundw.cfg fehlt!"));
  QCOMPARE(lines[1], QStringLiteral("Nehmen Sie Kontakt auf mit:"));
  QVERIFY(!box->text().contains(QLatin1Char('\r')));
  // "\r\n" must become one line break, not two.
  std::unique_ptr<QMessageBox> crlf(forms::QtMessageBoxes::build({forms::MessageKind::Warning, {}, "a\r\nb", {}}));
  QCOMPARE(crlf->text(), QStringLiteral("a\nb"));
}

void StartupTest::displayCheck_data() {
  // display and wayland are the X11 and Wayland display names; platformVariable and
  // platformArgument are the platform named by the environment and by the command line.
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("wayland");
  QTest::addColumn<QString>("platformVariable");
  QTest::addColumn<QString>("platformArgument");
  QTest::addColumn<bool>("available");
  QTest::newRow("nothing") << ""
                           << ""
                           << ""
                           << "" << false;
  QTest::newRow("X11") << ":0"
                       << ""
                       << ""
                       << "" << true;
  QTest::newRow("Wayland") << ""
                           << "wayland-0"
                           << ""
                           << "" << true;
  // Asking for xcb with no display name fails.
  QTest::newRow("xcb without display") << ""
                                       << ""
                                       << "xcb"
                                       << "" << false;
  // offscreen needs no display at all.
  QTest::newRow("offscreen") << ""
                             << ""
                             << "offscreen"
                             << "" << true;
  QTest::newRow("argument offscreen") << ""
                                      << ""
                                      << ""
                                      << "offscreen" << true;
  // The argument overrides the variable: xcb from the command line beats offscreen from the
  // environment, and with no display that fails.
  QTest::newRow("argument xcb wins") << ""
                                     << ""
                                     << "offscreen"
                                     << "xcb" << false;
}

void StartupTest::displayCheck() {
  QFETCH(QString, display);
  QFETCH(QString, wayland);
  QFETCH(QString, platformVariable);
  QFETCH(QString, platformArgument);
  QFETCH(bool, available);
  const app::DisplayCheck check = app::checkDisplay(display.toStdString(), wayland.toStdString(),
                                                    platformVariable.toStdString(), platformArgument.toStdString());
  QCOMPARE(check.available, available);
  // The hint about a missing display and xvfb-run is checked only for the unavailable rows.
  if (!available) {
    const QString message = QString::fromStdString(check.message);
    QVERIFY(message.contains(QStringLiteral("Keine grafische Anzeige gefunden")));
    QVERIFY(message.contains(QStringLiteral("xvfb-run")));
  }
}

DIMTRA_TEST_CLASS(StartupTest)

}  // namespace startup_test

#include "startup_test.moc"
