#include "cli/lines.h"

#include <cerrno>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "model/base_values_file.h"

namespace cli {

using nlohmann::json;

namespace {

// The line of one input into `writer`, or its error into `line`.
bool WriteLine(std::string_view input_text, int line_number, const BatchOptions& options, JsonLineWriter& writer,
               std::string& message, std::string& error_line) {
  if (CalculateLine(input_text, options, writer, message, line_number)) return true;
  // Escaped as for standard error: valid UTF-8 whatever the input held.
  error_line = json{{"Error", EscapeForMessage(message)}}.dump();
  return false;
}

}  // namespace

std::string OutputFailure(int error) {
  std::string why;
  if (error == ENOSPC) {
    why = " (kein Platz mehr auf dem Datenträger)";
  } else if (error == EPIPE) {
    why = " (der Empfänger hat die Ausgabe geschlossen)";
  }
  return "die Resultate können nicht vollständig geschrieben werden" + why;
}

int RunLines(std::istream& in, std::ostream& out, const BatchOptions& options, std::string* failure) {
  BatchOptions once = options;
  if (!once.base_values) once.base_values = model::ReadBaseValuesFile(once.base_values_path);
  int status = 0;
  // Kept from line to line: after the first lines nothing is allocated for
  // reading and writing.
  std::string text;
  JsonLineWriter writer;
  std::string message;
  std::string error_line;
  int line_number = 0;
  const auto write_failed = [&] {
    if (failure) *failure = OutputFailure(errno);
    return 2;
  };
  while (std::getline(in, text)) {
    ++line_number;
    errno = 0;  // what a failed write leaves names the reason
    if (WriteLine(text, line_number, once, writer, message, error_line)) {
      out.write(writer.Text().data(), static_cast<std::streamsize>(writer.Text().size()));
    } else {
      status = 2;
      out.write(error_line.data(), static_cast<std::streamsize>(error_line.size()));
    }
    out.put('\n');
    // Nothing more is computed for results that cannot be written.
    if (!out) return write_failed();
  }
  errno = 0;
  if (!out.flush()) return write_failed();
  return status;
}

}  // namespace cli
