// The files the program reads at start: the base values "grundw.cfg" and the
// load unit of "dimtra.cfg", both beside the program; and the start values of
// the design model.
//
// Where dimtra.cfg lives: beside the program when the program's directory is
// writable; otherwise (an installed program) in the user's configuration
// directory, and until the configuration window first writes it there, the
// copy beside the program is read if only that one exists.
#pragma once

#include <QString>

#include "model/base_values_file.h"
#include "model/design_model.h"

namespace windows {
struct Context;
}

namespace app {

QString baseValuesFileName();     // "grundw.cfg"
QString configurationFileName();  // "dimtra.cfg"
QString helpFileName();           // "dimtra.hlp"

struct ConfigLocation {
  QString readPath;   // the file read at start
  QString writePath;  // the file the configuration window rewrites
};

ConfigLocation locateConfigFile(const QString& programDir, const QString& userConfigDir, bool programDirWritable);

// True when a file can actually be created in dir (the access rights alone do not
// tell, e.g. for the super-user or on a read-only medium).
bool isWritableDirectory(const QString& dir);

// The user's configuration directory of the program (its AppConfigLocation).
QString userConfigDirectory();

// UnitFactor from dimtra.cfg: its first item, read with the rules of
// grundw.cfg.  Only the factors of kN (1) and kg (0.01) are taken: any other
// number would scale every load typed or shown.  A missing file gives kN (the
// unit was never chosen); a file that cannot be read or holds anything else
// gives kN as well, and `problem` (when given) then says why, for the
// warning at start.
double readUnitFactor(const QString& path, QString* problem = nullptr);

// The warning at start when dimtra.cfg at `path` holds no load unit.
QString unitFactorWarning(const QString& path, const QString& problem);

// Rewrites dimtra.cfg with the factor (creating its directory); false on failure.
bool writeUnitFactor(const QString& path, double unitFactor);

// The message when grundw.cfg is missing: three lines separated by "\r".
QString missingBaseValuesMessage();

// The message when grundw.cfg cannot be used, three lines as above: "fehlt"
// only when the file is missing; a file that cannot be read or holds no
// base values says so, a content error with its line.
QString baseValuesMessage(const model::BaseValuesRead& read);

// The values the model takes at start once both files are read.
void setStartValues(model::DesignModel& m);

// Start-up steps after the splash window is up: fills in ctx.programDir (the
// program's directory, or for an installed program its data directory, when
// not given) and ctx.configPath (when not given), reads UnitFactor (warning
// through ctx.messages when dimtra.cfg holds no load unit) and the 24 base
// values, and sets the start values.  Returns false when grundw.cfg cannot be
// used; the caller then shows `refusal` (baseValuesMessage()) as an error and
// the program ends.
bool readStartFiles(windows::Context& ctx, QString& refusal);

}  // namespace app
