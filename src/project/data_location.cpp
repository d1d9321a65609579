#include "project/data_location.h"

#include <filesystem>
#include <system_error>

#ifndef DIMTRA_INSTALLED_DATA_DIR
#define DIMTRA_INSTALLED_DATA_DIR "../share/dimtra"
#endif

namespace project {

std::string InstalledDataDirectory() { return DIMTRA_INSTALLED_DATA_DIR; }

std::string DataDirectory(const std::string& programDir) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path beside(programDir);
  if (fs::exists(beside / kBaseValuesFileName, error)) return programDir;
  const fs::path installed = (beside / InstalledDataDirectory()).lexically_normal();
  if (fs::exists(installed / kBaseValuesFileName, error)) return installed.string();
  return programDir;
}

}  // namespace project
