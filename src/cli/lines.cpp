#include "cli/lines.h"

#include <istream>
#include <ostream>

#include "model/base_values_file.h"

namespace cli {

using nlohmann::json;

bool RunLine(std::string_view input_text, const BatchOptions& options, std::string& line) {
  json out;
  std::string message;
  if (Calculate(input_text, options, out, message)) {
    line = out.dump();
    return true;
  }
  // Escaped as for standard error: valid UTF-8 whatever the input held.
  line = json{{"Error", EscapeForMessage(message)}}.dump();
  return false;
}

int RunLines(std::istream& in, std::ostream& out, const BatchOptions& options) {
  BatchOptions once = options;
  if (!once.base_values) once.base_values = model::ReadBaseValuesFile(once.base_values_path);
  int status = 0;
  std::string text;
  std::string line;
  while (std::getline(in, text)) {
    if (!RunLine(text, once, line)) status = 2;
    out << line << '\n';
  }
  return status;
}

}  // namespace cli
