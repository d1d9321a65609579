// dimtra-calc [--lines] [--base-values FILE] [FILE]: analyses one member
// given as JSON, or one member per line.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "cli/batch.h"
#include "cli/lines.h"
#include "project/data_location.h"

namespace {

// Writes `text` to standard output and flushes it: false when it did not all
// get there (a full device, a reader that has gone).
bool WriteOut(const std::string& text) {
  errno = 0;
  std::cout << text;
  std::cout.flush();
  if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout) return false;
  return true;
}

int OutputFailed() {
  std::cerr << "dimtra-calc: " << cli::OutputFailure(errno) << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that has gone ends the run with a message and exit status 2,
  // not silently by the signal.
  std::signal(SIGPIPE, SIG_IGN);
  cli::BatchOptions options;
  // Beside the program in a build tree, under share/dimtra once installed.
  options.base_values_path = project::DataDirectory(project::ProgramDirectory(argc > 0 ? argv[0] : nullptr)) + "/" +
                             project::kBaseValuesFileName;
  std::string file_name;
  bool have_file = false;
  bool lines = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      return WriteOut(cli::HelpText()) ? 0 : OutputFailed();
    }
    if (arg == "--lines") {
      lines = true;
      continue;
    }
    if (arg == "--base-values") {
      if (i + 1 >= argc) {
        std::cerr << "dimtra-calc: --base-values ohne Datei (siehe dimtra-calc --help)\n";
        return 2;
      }
      options.base_values_path = argv[++i];
      continue;
    }
    if (have_file) {
      std::cerr << "dimtra-calc: zu viele Argumente (siehe dimtra-calc --help)\n";
      return 2;
    }
    file_name = arg;
    have_file = true;
  }

  std::ifstream file;
  if (have_file) {
    // A folder opens on Linux, then fails at the first read.
    std::error_code ec;
    if (!std::filesystem::is_directory(file_name, ec)) file.open(file_name, std::ios::binary);
    if (!file.is_open()) {
      std::cerr << "dimtra-calc: Datei kann nicht gelesen werden: " << cli::EscapeForMessage(file_name) << "\n";
      return 2;
    }
  }
  std::istream& in = have_file ? static_cast<std::istream&>(file) : std::cin;
  if (lines) {
    std::ios::sync_with_stdio(false);
    std::string failure;
    const int status = cli::RunLines(in, std::cout, options, &failure);
    if (!failure.empty()) {
      std::cerr << "dimtra-calc: " << failure << "\n";
      return 2;
    }
    return status;
  }
  const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const cli::BatchOutcome outcome = cli::RunBatch(input, options);
  if (outcome.exit_status != 0) {
    std::cerr << outcome.error << "\n";
    return outcome.exit_status;
  }
  return WriteOut(outcome.output) ? 0 : OutputFailed();
}
