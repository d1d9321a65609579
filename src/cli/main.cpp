// dimtra-calc [FILE]: analyses one member given as JSON.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "cli/batch.h"

int main(int argc, char** argv) {
  std::string input;
  if (argc > 2) {
    std::cerr << "dimtra-calc: zu viele Argumente (siehe dimtra-calc --help)\n";
    return 2;
  }
  if (argc == 2) {
    const std::string arg = argv[1];
    if (arg == "--help" || arg == "-h") {
      std::cout << cli::HelpText();
      return 0;
    }
    std::ifstream file(arg, std::ios::binary);
    if (!file) {
      std::cerr << "dimtra-calc: Datei kann nicht gelesen werden: " << arg << "\n";
      return 2;
    }
    input.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } else {
    input.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }
  const cli::BatchOutcome outcome = cli::RunBatch(input);
  if (outcome.exit_status != 0) {
    std::cerr << outcome.error << "\n";
    return outcome.exit_status;
  }
  std::cout << outcome.output;
  return 0;
}
