#include "project/data_location.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

#ifndef DIMTRA_INSTALLED_DATA_DIR
#define DIMTRA_INSTALLED_DATA_DIR "../share/dimtra"
#endif

namespace project {

std::string ProgramDirectory(const char* argv0) {
  std::string path;
  std::vector<char> buffer(4096);
  const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n > 0) path.assign(buffer.data(), static_cast<std::size_t>(n));
  if (path.empty() && argv0 != nullptr) path = argv0;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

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
