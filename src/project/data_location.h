// Where the programs find the files they read at start.
//
// In a build tree the data files lie beside the programs.  An installed
// program lies in <prefix>/bin and its data files in <prefix>/share/dimtra
// (GNUInstallDirs; the path from the one to the other is fixed when the
// build is configured).
#pragma once

#include <string>

namespace project {

inline constexpr const char* kBaseValuesFileName = "grundw.cfg";

// The directory of the data files for a program in `programDir`: the
// program's own directory when the base values lie there, else the
// installed data directory when they lie there, else the program's own
// directory (whose missing file is then reported).
std::string DataDirectory(const std::string& programDir);

// The directory of the running program: from /proc/self/exe, else from
// argv[0] (may be null), else ".".
std::string ProgramDirectory(const char* argv0);

// The installed data directory relative to the installed program
// ("../share/dimtra").
std::string InstalledDataDirectory();

}  // namespace project
