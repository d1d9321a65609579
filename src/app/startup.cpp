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

double readUnitFactor(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 1;
  const QByteArray text = file.readAll();
  const auto items = model::ReadNumberItems(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  if (!items || items->empty()) return 1;
  const double factor = items->front();
  return std::isfinite(factor) && factor > 0 ? factor : 1;
}

bool writeUnitFactor(const QString& path, double unitFactor) {
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  file.write(forms::generalFormat(unitFactor).toUtf8());
  file.write("\n");
  return file.commit();
}

QString missingBaseValuesMessage() {
  return QStringLiteral("File grundw.cfg fehlt!\rNehmen Sie Kontakt auf mit:\r") + base::maker::contactLine();
}

void setStartValues(model::DesignModel& m) {
  m.MemberKind = std::string(1, 'T');
  m.LeftEnd = model::kPinned;
  m.RightEnd = model::kPinned;
  m.DurationFactor = 1;
  m.MoistureFactor = 1;
  m.TiltMode = 1;
  m.RoofShapeFactor = 1;
  m.LineLoadsOnly = false;
}

bool readStartFiles(windows::Context& ctx) {
  if (ctx.programDir.isEmpty()) {
    ctx.programDir = QString::fromStdString(
        project::DataDirectory(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()));
  }

  // The load unit.
  QString configReadPath = ctx.configPath;
  if (ctx.configPath.isEmpty()) {
    const ConfigLocation location =
        locateConfigFile(ctx.programDir, userConfigDirectory(), isWritableDirectory(ctx.programDir));
    configReadPath = location.readPath;
    ctx.configPath = location.writePath;
  }
  ctx.model.UnitFactor = readUnitFactor(configReadPath);

  // The base values of the six product groups; the program supplies none of its own.
  const QString baseValuesPath = QDir(ctx.programDir).filePath(baseValuesFileName());
  const auto baseValues = model::ReadBaseValuesFile(QFile::encodeName(baseValuesPath).toStdString());
  if (!baseValues) return false;
  ctx.model.BaseValues = *baseValues;

  setStartValues(ctx.model);
  return true;
}

}  // namespace app
