/*
 * Reads the two start files and gives the design model its start values, with readStartFiles
 * running the steps in order. It settles the program directory and where dimtra.cfg is read and
 * written, then reads the load unit factor; any problem there only yields a warning and kN. Next
 * it reads grundw.cfg, and if that fails, start stops with a refusal text from baseValuesMessage.
 * setStartValues runs only after both reads, and writeUnitFactor writes the one-number format that
 * readUnitFactor reads back.
 */
#include "app/startup.h"

#include "base/context.h"
#include "base/maker.h"
#include "model/base_values_file.h"
#include "project/data_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "forms/numbers.h"

#include <cmath>

namespace app {

QString baseValuesFileName() { return QStringLiteral("grundw.cfg"); }
QString configurationFileName() { return QStringLiteral("dimtra.cfg"); }
QString helpFileName() { return QStringLiteral("dimtra.hlp"); }

// The user's file is tested before the copy beside the program, so once the configuration window
// has written it, the installed copy is no longer read.
ConfigLocation locateConfigFile(const QString& programDir, const QString& userConfigDir, bool programDirWritable) {
  const QString besideProgram = QDir(programDir).filePath(configurationFileName());
  if (programDirWritable) return {besideProgram, besideProgram};
  const QString inUserDir = QDir(userConfigDir).filePath(configurationFileName());
  if (!QFileInfo::exists(inUserDir) && QFileInfo::exists(besideProgram)) return {besideProgram, inUserDir};
  return {inUserDir, inUserDir};
}

bool isWritableDirectory(const QString& dir) {
  if (!QFileInfo(dir).isDir()) return false;
  QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".dimtra-probe-XXXXXX")));
  return probe.open();  // removed again when probe goes
}

QString userConfigDirectory() { return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation); }

double readUnitFactor(const QString& path, QString* problem) {
  const auto refuse = [problem](const QString& why) {
    if (problem) *problem = why;
    return model::kUnitFactorKilonewton;
  };
  // Cleared first, so whatever the caller left in problem never reads as a warning after a good
  // read.
  if (problem) problem->clear();
  QFile file(path);
  if (!file.exists()) return model::kUnitFactorKilonewton;
  // A directory of that name passes exists() and is refused as unreadable, not treated as missing.
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    return refuse(QStringLiteral("kann nicht gelesen werden"));
  }
  const QByteArray text = file.readAll();
  const model::NumberItems items =
      model::ReadNumbers(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  if (!items.Read()) return refuse(QString::fromStdString(model::NumberItemsProblem(items)));
  if (items.Items.empty()) return refuse(QStringLiteral("enthält keine Lasteinheit"));
  // Only the first item counts: "0.01, 7" gives 0.01.
  const double factor = items.Items.front();
  // The comparison is exact, so 0.010000001 or 0 is refused, and the reason shows the value
  // through generalFormat.
  if (factor != model::kUnitFactorKilonewton && factor != model::kUnitFactorKilogram) {
    return refuse(forms::generalFormat(factor) + QStringLiteral(" ist keine Lasteinheit (1 für kN, 0.01 für kg)"));
  }
  return factor;
}

QString unitFactorWarning(const QString& path, const QString& problem) {
  return QStringLiteral("Die Datei ") + QDir::toNativeSeparators(path) + QStringLiteral(" ist fehlerhaft: ") + problem +
         QStringLiteral(
             "!\nDie Lasten werden in kN eingegeben und angezeigt; die Einheit wird unter "
             "Einstellung > Konfiguration gewählt.");
}

bool writeUnitFactor(const QString& path, double unitFactor) {
  const QFileInfo info(path);
  // mkpath creates every missing level, such as a/b for a/b/dimtra.cfg, and also succeeds when the
  // directory exists.
  if (!QDir().mkpath(info.absolutePath())) return false;
  // QSaveFile replaces the target only on commit, so a failed write leaves the old factor in
  // place.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  file.write(forms::generalFormat(unitFactor).toUtf8());
  file.write("\n");
  return file.commit();
}

namespace {

// The leading "\r" ends the first message line, which gives three "\r"-separated lines in all.
QString contactLines() { return QStringLiteral("\rNehmen Sie Kontakt auf mit:\r") + base::maker::contactLine(); }

}  // namespace

QString missingBaseValuesMessage() { return QStringLiteral("File grundw.cfg fehlt!") + contactLines(); }

QString baseValuesMessage(const model::BaseValuesRead& read) {
  // Missing is tested before Unreadable, so only an absent file says "fehlt".
  if (read.Missing) return missingBaseValuesMessage();
  if (read.Unreadable) return QStringLiteral("Die Datei grundw.cfg kann nicht gelesen werden!") + contactLines();
  return QStringLiteral("Die Datei grundw.cfg ist fehlerhaft: ") + QString::fromStdString(read.Problem) +
         QLatin1Char('!') + contactLines();
}

void setStartValues(model::DesignModel& m) {
  // UnitFactor and BaseValues, which were just read, are left alone.
  m.MemberKind = std::string(1, 'T');
  m.LeftEnd = model::kPinned;
  m.RightEnd = model::kPinned;
  m.DurationFactor = 1;
  m.MoistureFactor = 1;
  m.TiltMode = 1;
  m.RoofShapeFactor = 1;
  m.LineLoadsOnly = false;
}

bool readStartFiles(windows::Context& ctx, QString& refusal) {
  if (ctx.programDir.isEmpty()) {
    ctx.programDir = QString::fromStdString(
        project::DataDirectory(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()));
  }

  // The load unit.
  QString configReadPath = ctx.configPath;
  // A configPath given by the caller is used for both reading and writing, and the location search
  // is skipped.
  if (ctx.configPath.isEmpty()) {
    const ConfigLocation location =
        locateConfigFile(ctx.programDir, userConfigDirectory(), isWritableDirectory(ctx.programDir));
    configReadPath = location.readPath;
    ctx.configPath = location.writePath;
  }
  QString problem;
  ctx.model.UnitFactor = readUnitFactor(configReadPath, &problem);
  if (!problem.isEmpty()) ctx.messages.warning(unitFactorWarning(configReadPath, problem));

  // The base values of the six product groups; the program supplies none of its own.
  const QString baseValuesPath = QDir(ctx.programDir).filePath(baseValuesFileName());
  const model::BaseValuesRead baseValues = model::ReadBaseValues(QFile::encodeName(baseValuesPath).toStdString());
  // On failure, the model's base values stay untouched and setStartValues does not run.
  if (!baseValues.Values) {
    refusal = baseValuesMessage(baseValues);
    return false;
  }
  refusal.clear();
  ctx.model.BaseValues = *baseValues.Values;

  setStartValues(ctx.model);
  return true;
}

}  // namespace app
