// dimtra-report: a project computed as the design results window computes
// it (the same table, confirmed values, proposal row and page as the program
// walked to that window), the pages it prints, and the program run as it is,
// without a display: the text of its PDF against the page and a row worked
// by hand, and bad input refused with one line and no file.
#include "cli/report.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include <nlohmann/json.hpp>

#include "app/main_window.h"
#include "design/coefficients_window.h"
#include "design/creep_window.h"
#include "design/design_results_window.h"
#include "design/panel_window.h"
#include "forms/application_setup.h"
#include "forms/print_clock.h"
#include "forms/print_font_metrics.h"
#include "print/main_results_report.h"
#include "testing/window_tests.h"
#include "views/internal_forces_window.h"

namespace {

using nlohmann::json;

const QString kBaseValues = QStringLiteral(DIMTRA_DATA_DIR "/grundw.cfg");

QString examplePath(const QString& name) { return QStringLiteral(DIMTRA_EXAMPLES_DIR "/") + name; }

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

// An example project with some keys changed (null removes a key).
QByteArray variant(const QString& example, const json& changes) {
  json project = json::parse(readAll(examplePath(example)).toStdString());
  for (const auto& [key, value] : changes.items()) {
    if (value.is_null()) {
      project.erase(key);
    } else {
      project[key] = value;
    }
  }
  return QByteArray::fromStdString(project.dump(2));
}

cli::ReportProject computed(const QByteArray& text) {
  cli::BatchOptions options;
  options.base_values_path = kBaseValues.toStdString();
  cli::ReportProject project;
  std::string message;
  if (!cli::ComputeReportProject(text.toStdString(), options, project, message))
    qWarning("refused: %s", message.c_str());
  return project;
}

// The lines of a page as text, blanks between texts made single.
QStringList simplified(const QStringList& lines) {
  QStringList out;
  for (const QString& line : lines) {
    const QString s = line.simplified();
    if (!s.isEmpty()) out << s;
  }
  return out;
}

struct Run {
  int status = -1;
  QString out;
  QString err;
};

// The program as it is, on a machine without a display: no platform and no
// display in its environment.
Run runReport(const QStringList& args) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QString::fromLatin1(name));
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(DIMTRA_REPORT_PATH), args);
  Run run;
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.status = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// The text of a PDF file in its layout, one entry per line that holds text.
QStringList pdfLines(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!process.waitForFinished(60000)) return {};
  return simplified(QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')));
}

bool havePdfToText() {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
  return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit;
}

// The desktop program with the shipped base values, a project opened and
// walked from "Weiter" to the design results window, every window left with
// its own "Weiter" (the panel window of LAY too).
struct Program : wintest::Session {
  QTemporaryDir dir;

  Program() {
    QFile::copy(kBaseValues, dir.filePath(QStringLiteral("grundw.cfg")));
    ctx.programDir = dir.path();
    windows::load<windows::Form1>(ctx).showModeless();
  }

  windows::Form2* openAndWalk(const QString& path) {
    auto* main = windows::loaded<windows::Form1>(ctx);
    if (!main->openProjectFile(path)) return nullptr;
    wintest::child<forms::CommandButton>(main, QStringLiteral("Command2"))->click();
    const auto leave = [](forms::Window* w, const char* button) {
      if (w) wintest::child<forms::CommandButton>(w, QString::fromLatin1(button))->click();
      return w != nullptr;
    };
    if (!leave(windows::loaded<windows::Form4>(ctx), "Command1") ||
        !leave(windows::loaded<windows::Form8>(ctx), "Command1") ||
        !leave(windows::loaded<windows::Form13>(ctx), "Command1")) {
      return nullptr;
    }
    leave(windows::loaded<windows::Form22>(ctx), "Command3");
    return windows::loaded<windows::Form2>(ctx);
  }
};

// What the main results page and the later windows read of a design, as texts.
QStringList designOf(const model::DesignModel& m) {
  const model::DesignState& d = m.Design;
  const auto number = [](double v) { return QString::number(v, 'g', 17); };
  QStringList out;
  out << QStringLiteral("confirmed %1 marker %2 slab %3").arg(d.ResultsConfirmed).arg(d.ProductMarker).arg(d.SlabMode);
  for (const model::ShownNumber* n : {&d.AllowableBending, &d.EModulus, &d.AllowableShear, &d.DeflectionLimit})
    out << QString::fromStdString(n->Text) + QLatin1Char('|') + number(n->Value);
  out << number(d.NotchDepth) << number(d.NotchAllowance) << number(d.CreepFactor) << number(d.HeightStep)
      << QString::number(d.WidthRowCount) << number(m.DurationFactor) << number(m.MoistureFactor)
      << number(m.RequiredInertia);
  const model::ProposalRow& p = d.Proposal;
  for (const std::string* t : {&p.Width.Text, &p.Height.Text, &p.DeflectionRatio, &p.BendingStress,
                               &p.AllowableBendingStress, &p.ShearStress, &p.AllowableShearStress, &p.TiltFactor,
                               &p.SizeFactor})
    out << QStringLiteral("proposal ") + QString::fromStdString(*t);
  for (int i = 1; i <= 7; ++i) {
    out << QStringLiteral("row %1: %2 %3 %4 %5 %6 %7 %8 %9")
               .arg(i)
               .arg(QString::fromStdString(m.DesignHeightText[i]), number(m.DesignHeight[i]),
                    number(m.DeflectionRatio[i]), number(m.BendingStress[i]), number(m.AllowableBendingStress[i]),
                    number(m.ShearStress[i]), number(m.AllowableShearStress[i]), number(m.TiltFactor[i]))
               .arg(number(m.SizeFactor[i]));
  }
  for (int i = 0; i < 9; ++i) out << QStringLiteral("panel ") + (m.PanelLayers[i] ? number(*m.PanelLayers[i]) : QStringLiteral("-"));
  for (const std::string& direction : m.LayerDirection) out << QString::fromStdString(direction);
  return out;
}

}  // namespace

class ReportTest : public QObject {
  Q_OBJECT

 private slots:
  void pdfOfTheFloorBeamIsItsMainResultsPage();
  void sameDesignAndPageAsTheWindow_data();
  void sameDesignAndPageAsTheWindow();
  void postPageFromTheProjectsPost();
  void badInputEndsWithOneLineAndNoFile_data();
  void badInputEndsWithOneLineAndNoFile();
  void aFailedRunKeepsAnOldPdf();

 private:
  QTemporaryDir dir_;
  QString file(const QString& name) const { return dir_.filePath(name); }
};

void ReportTest::pdfOfTheFloorBeamIsItsMainResultsPage() {
  if (!havePdfToText()) QSKIP("pdftotext (poppler-utils) is not installed");
  const QString pdf = file(QStringLiteral("floor_beam.pdf"));
  const Run run = runReport({QStringLiteral("--base-values"), kBaseValues, QStringLiteral("--pages"),
                             QStringLiteral("main"), examplePath(QStringLiteral("floor_beam.dimtra")), pdf});
  QCOMPARE(run.status, 0);
  QCOMPARE(run.err, QString());
  QCOMPARE(run.out, QString());
  const QStringList lines = pdfLines(pdf);

  // The whole page as the page model lays it out, date aside.
  const cli::ReportProject project = computed(readAll(examplePath(QStringLiteral("floor_beam.dimtra"))));
  const forms::print::LiberationSansMetrics metrics;
  const forms::print::Document doc = cli::ReportDocument({&cli::ReportPages()[0]}, project, metrics, wintest::kPrintTime);
  QCOMPARE(doc.pages().size(), size_t{1});
  const QStringList expected = simplified(doc.pages()[0].textLines());
  QCOMPARE(lines.size(), expected.size());
  QCOMPARE(lines.mid(0, lines.size() - 1), expected.mid(0, expected.size() - 1));
  QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$")).match(lines.last()).hasMatch(),
           qPrintable(lines.last()));

  QCOMPARE(lines.first(), QStringLiteral("Bemessung von GLT"));
  // Two spans of 4.5 m, q = 3.2 kN/m, 6 kN 1.5 m from each end (dimtra-calc's
  // test of the same file): middle support -12.1 kNm; end shear of span 1 at
  // that support q L / 2 + P a / L + |M| / L = 7.2 + 2 + 2.689 = 11.889 kN.
  QVERIFY(lines.contains(QStringLiteral("Mmin: -12.10 kNm DEJKrag: 0.00 kNm3 E-Modul: 11'000 N/mm2")));
  QVERIFY(lines.contains(QStringLiteral("Vmax: 11.89 kN Cw: 1 Tau: 1.20 N/mm2")));
  // Row b = 100 mm: DEJ = 11.475 x creep 1.33 = 15.262 kNm3, h_d = 223.07 mm
  // rounded up to 240; J = 100 x 240^3 / 12 = 1.152e8, f = 15.262e12 / (11000
  // x 1.152e8) = 12.044 mm, l / f = 4500 / 12.044 = 374; sigma = 12.1e6 /
  // (100 x 240^2 / 6) = 12.6 against 1.25 x 14 = 17.5; tau = 1.5 x 11889 /
  // (100 x 240) = 0.74 against 1.25 x 1.2 = 1.50; c_h = 1 below 300 mm.
  QVERIFY(lines.contains(QStringLiteral("100 240 374 12.6 17.5 0.74 1.50 1.00 1.00")));
  // The 120 mm row (h_d = 209.9 mm, also 240) and the proposal of 120 x 240
  // below the table: J = 1.3824e8, l / f = 448; sigma = 12.1e6 / 1152000 =
  // 10.5; tau = 1.5 x 11889 / 28800 = 0.62.
  QCOMPARE(lines.count(QStringLiteral("120 240 448 10.5 17.5 0.62 1.50 1.00 1.00")), 2);
  QVERIFY(lines.contains(
      QStringLiteral("Der zuletzt aufgeführte Querschnitt wurde manuell eingegeben! -> Bitte prüfen Sie die Werte!")));
  QVERIFY(lines.contains(QStringLiteral("Kriechen: 1.33")));
}

void ReportTest::sameDesignAndPageAsTheWindow_data() {
  QTest::addColumn<QString>("example");
  QTest::addColumn<QByteArray>("changes");  // JSON of keys to change
  QTest::newRow("floor beam GLT with proposal") << "floor_beam.dimtra" << QByteArray("{}");
  QTest::newRow("floor beam RAV, warning line") << "floor_beam.dimtra" << QByteArray(R"({"Product": "RAV"})");
  QTest::newRow("floor beam Manuell") << "floor_beam.dimtra"
                                      << QByteArray(R"({"Product": "Manuell", "ManualBaseValues": [12.5, 10500, 1.05],
                                                      "DeflectionLimit": 400})");
  QTest::newRow("rafter GRD II with notch") << "rafter.dimtra" << QByteArray(R"({"ProposalWidth": 120,
                                                                               "ProposalHeight": 260})");
  QTest::newRow("slab BLX") << "slab.dimtra" << QByteArray(R"({"ProposalWidth": 1000, "ProposalHeight": 200})");
  QTest::newRow("slab LAY, first build-up") << "slab.dimtra" << QByteArray(R"({"Product": "LAY"})");
  QTest::newRow("slab LAY, own build-up")
      << "slab.dimtra"
      << QByteArray(R"({"Product": "LAY", "PanelLayers": {"LayerCount": 5,
                       "LayerThickness": [40, 30, 40, 30, 40], "LayerDirection": ["L", "Q", "L", "Q", "L"]}})");
  QTest::newRow("slab Manuell") << "slab.dimtra"
                                << QByteArray(R"({"Product": "Manuell", "ManualBaseValues": [11, 9000, 1]})");
}

void ReportTest::sameDesignAndPageAsTheWindow() {
  QFETCH(QString, example);
  QFETCH(QByteArray, changes);
  const QString path = file(QStringLiteral("project.dimtra"));
  writeFile(path, variant(example, json::parse(changes.toStdString())));

  Program program;
  windows::Form2* results = program.openAndWalk(path);
  QVERIFY2(results, qPrintable(program.messages.texts().join(QStringLiteral(" | "))));
  QVERIFY(results->resultsConfirmed());
  const cli::ReportProject report = computed(readAll(path));
  QVERIFY(report.Model.Design.ResultsConfirmed);

  QCOMPARE(designOf(report.Model), designOf(program.m));
  const forms::print::LiberationSansMetrics metrics;
  const forms::print::Document window = reports::MainResultsReport(program.m, metrics, wintest::kPrintTime);
  const forms::print::Document batch =
      cli::ReportDocument({&cli::ReportPages()[0]}, report, metrics, wintest::kPrintTime);
  QCOMPARE(batch.pages()[0].textLines(), window.pages()[0].textLines());
}

void ReportTest::postPageFromTheProjectsPost() {
  const QByteArray text = variant(QStringLiteral("floor_beam.dimtra"),
                                  json::parse(R"({"Post": {"Product": "GLT", "Support": 2, "BucklingLength": 3}})"));
  const cli::ReportProject project = computed(text);
  QVERIFY(project.Post);
  std::vector<const cli::ReportPage*> pages;
  std::string message;
  QVERIFY(cli::SelectPages(std::nullopt, project, pages, message));
  QCOMPARE(pages.size(), size_t{2});  // main and post
  const forms::print::LiberationSansMetrics metrics;
  const forms::print::Document doc = cli::ReportDocument(pages, project, metrics, wintest::kPrintTime);
  QCOMPARE(doc.pages().size(), size_t{2});
  QCOMPARE(doc.pages()[0].textLines().first(), QStringLiteral("Bemessung von GLT"));
  const QStringList post = simplified(doc.pages()[1].textLines());
  QCOMPARE(post.first(), QStringLiteral("Bemessung von Pfosten in GLT"));
  // The middle support carries both end shears of 11.889 kN: 23.78 kN.
  QVERIFY2(post.contains(QStringLiteral("Auflager: 2. von Links")), qPrintable(post.join(QLatin1Char('\n'))));
  QVERIFY(post.contains(QStringLiteral("Kraft: 23.78 kN")));

  // Only the post page, from the program.
  if (!havePdfToText()) QSKIP("pdftotext (poppler-utils) is not installed");
  const QString input = file(QStringLiteral("post.dimtra"));
  writeFile(input, text);
  const QString pdf = file(QStringLiteral("post.pdf"));
  const Run run = runReport({QStringLiteral("--base-values"), kBaseValues, QStringLiteral("--pages"),
                             QStringLiteral("post"), input, pdf});
  QCOMPARE(run.status, 0);
  const QStringList lines = pdfLines(pdf);
  QVERIFY(lines.contains(QStringLiteral("Bemessung von Pfosten in GLT")));
  QVERIFY(!lines.contains(QStringLiteral("Bemessung von GLT")));
}

void ReportTest::badInputEndsWithOneLineAndNoFile_data() {
  QTest::addColumn<QStringList>("args");  // "@name" stands for a file of the test's folder
  QTest::addColumn<QString>("message");
  const QString beam = examplePath(QStringLiteral("floor_beam.dimtra"));
  const QStringList base{QStringLiteral("--base-values"), kBaseValues};
  QTest::newRow("missing project") << base + QStringList{"@missing.dimtra", "@out.pdf"}
                                   << "Datei kann nicht gelesen werden";
  QTest::newRow("not JSON") << base + QStringList{"@text.dimtra", "@out.pdf"} << "text.dimtra: ";
  QTest::newRow("no project") << base + QStringList{"@member.dimtra", "@out.pdf"} << "member.dimtra: ";
  QTest::newRow("unknown page") << base + QStringList{"--pages", "main,titel", beam, "@out.pdf"}
                                << "Seite \"titel\" ist unbekannt";
  QTest::newRow("empty page") << base + QStringList{"--pages", "main,", beam, "@out.pdf"} << "leere Seitenangabe";
  QTest::newRow("page not yet there") << base + QStringList{"--pages", "forces", beam, "@out.pdf"}
                                      << "Seite forces ist noch nicht verfügbar";
  QTest::newRow("post without Post") << base + QStringList{"--pages", "post", beam, "@out.pdf"}
                                     << "keinen Pfosten";
  QTest::newRow("main without product") << base + QStringList{"--pages", "main", "@plain.dimtra", "@out.pdf"}
                                        << "kein Produkt";
  QTest::newRow("nothing to print") << base + QStringList{"@plain.dimtra", "@out.pdf"} << "nichts zu drucken";
  QTest::newRow("refused proposal") << base + QStringList{"@proposal.dimtra", "@out.pdf"}
                                    << QString::fromUtf8(
                                           calc::InputErrorMessage(calc::InputError::SectionOutOfRange).data());
  QTest::newRow("bad post") << base + QStringList{"@badpost.dimtra", "@out.pdf"} << "Post.Product";
  QTest::newRow("no base values") << QStringList{"--base-values", "@missing.cfg", beam, "@out.pdf"}
                                  << "Grundwerte-Datei kann nicht gelesen werden";
  QTest::newRow("folder missing") << base + QStringList{beam, "@missing/out.pdf"}
                                  << "PDF-Datei kann nicht geschrieben werden";
  QTest::newRow("output is a folder") << base + QStringList{beam, "@folder"}
                                      << "PDF-Datei kann nicht geschrieben werden";
  QTest::newRow("output is the project") << base + QStringList{"@copy.dimtra", "@copy.dimtra"}
                                         << "die PDF-Datei ist die Projektdatei selbst";
  QTest::newRow("one file") << base + QStringList{beam} << "Projektdatei und PDF-Datei erwartet";
  QTest::newRow("unknown option") << base + QStringList{"--seiten", "main", beam, "@out.pdf"}
                                  << "unbekannte Option \"--seiten\"";
}

void ReportTest::badInputEndsWithOneLineAndNoFile() {
  QFETCH(QStringList, args);
  QFETCH(QString, message);
  QTemporaryDir folder;
  const auto at = [&folder](const QString& name) { return folder.filePath(name); };
  writeFile(at(QStringLiteral("text.dimtra")), "{\"Format\": \"dimtra-project\", kein JSON");
  writeFile(at(QStringLiteral("member.dimtra")), R"({"SpanLength": [4], "UniformLoad": 2})");
  writeFile(at(QStringLiteral("plain.dimtra")), variant(QStringLiteral("floor_beam.dimtra"), {{"Product", nullptr}}));
  writeFile(at(QStringLiteral("proposal.dimtra")),
            variant(QStringLiteral("floor_beam.dimtra"), {{"ProposalHeight", 20000}}));
  writeFile(at(QStringLiteral("badpost.dimtra")),
            variant(QStringLiteral("floor_beam.dimtra"), {{"Post", {{"Product", "XYZ"}, {"BucklingLength", 3}}}}));
  const QByteArray project = readAll(examplePath(QStringLiteral("floor_beam.dimtra")));
  writeFile(at(QStringLiteral("copy.dimtra")), project);
  QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
  const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  for (QString& arg : args) {
    if (arg.startsWith(QLatin1Char('@'))) arg = at(arg.mid(1));
  }

  const Run run = runReport(args);
  QCOMPARE(run.status, 2);
  QCOMPARE(run.out, QString());
  QVERIFY2(run.err.endsWith(QLatin1Char('\n')) && run.err.count(QLatin1Char('\n')) == 1, qPrintable(run.err));
  QVERIFY2(run.err.startsWith(QStringLiteral("dimtra-report: ")), qPrintable(run.err));
  QVERIFY2(run.err.contains(message), qPrintable(run.err));
  // Nothing written, not even a temporary file; the project as it was.
  QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
  QCOMPARE(readAll(at(QStringLiteral("copy.dimtra"))), project);
}

void ReportTest::aFailedRunKeepsAnOldPdf() {
  const QString pdf = file(QStringLiteral("old.pdf"));
  writeFile(pdf, "the report of yesterday");
  const Run run = runReport({QStringLiteral("--base-values"), kBaseValues, QStringLiteral("--pages"),
                             QStringLiteral("post"), examplePath(QStringLiteral("floor_beam.dimtra")), pdf});
  QCOMPARE(run.status, 2);
  QCOMPARE(readAll(pdf), QByteArray("the report of yesterday"));
  // A good run replaces it.
  QCOMPARE(runReport({QStringLiteral("--base-values"), kBaseValues, examplePath(QStringLiteral("floor_beam.dimtra")),
                      pdf})
               .status,
           0);
  QVERIFY(readAll(pdf).startsWith("%PDF"));
}

int main(int argc, char** argv) {
  // Windows and pages need a platform; none is needed on screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  forms::useDotDecimal();
  ReportTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "report_test.moc"
