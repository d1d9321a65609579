#include "cli/lines.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "model/base_values_file.h"

namespace cli {

using nlohmann::json;

namespace {

// The line of one input into `writer`, or its error into `line`.
bool WriteLine(std::string_view input_text, const BatchOptions& options, JsonLineWriter& writer, std::string& message,
               std::string& error_line) {
  if (CalculateLine(input_text, options, writer, message)) return true;
  // Escaped as for standard error: valid UTF-8 whatever the input held.
  error_line = json{{"Error", EscapeForMessage(message)}}.dump();
  return false;
}

}  // namespace

int RunLines(std::istream& in, std::ostream& out, const BatchOptions& options) {
  BatchOptions once = options;
  if (!once.base_values) once.base_values = model::ReadBaseValuesFile(once.base_values_path);
  int status = 0;
  // Kept from line to line: after the first lines nothing is allocated for
  // reading and writing.
  std::string text;
  JsonLineWriter writer;
  std::string message;
  std::string error_line;
  while (std::getline(in, text)) {
    if (WriteLine(text, once, writer, message, error_line)) {
      out.write(writer.Text().data(), static_cast<std::streamsize>(writer.Text().size()));
    } else {
      status = 2;
      out.write(error_line.data(), static_cast<std::streamsize>(error_line.size()));
    }
    out.put('\n');
  }
  return status;
}

}  // namespace cli
