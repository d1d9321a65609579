#include "cli/lines.h"

#include <algorithm>
#include <cerrno>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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

// Up to this many lines (or about this many bytes of them) are read, computed
// on the threads and written before the next are read.
constexpr std::size_t kBlockLines = 1024;
constexpr std::size_t kBlockBytes = std::size_t{4} << 20;

// One thread's share of a block: every jobs-th line from `first`.
struct Share {
  JsonLineWriter writer;
  std::string message;
  std::string error_line;
};

// The lines of a block computed on `jobs` threads (the caller's one of
// them), each result into `results` (the line's output) and `ok` (false for
// an error line).
void ComputeBlock(const std::vector<std::string>& lines, int first_line_number, const BatchOptions& options,
                  std::vector<Share>& shares, std::vector<std::string>& results, std::vector<char>& ok) {
  const int jobs = static_cast<int>(shares.size());
  const auto work = [&](int k) {
    Share& share = shares[static_cast<std::size_t>(k)];
    for (std::size_t i = static_cast<std::size_t>(k); i < lines.size(); i += static_cast<std::size_t>(jobs)) {
      const bool good = WriteLine(lines[i], first_line_number + static_cast<int>(i), options, share.writer,
                                  share.message, share.error_line);
      ok[i] = good;
      results[i] = good ? share.writer.Text() : share.error_line;
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(static_cast<std::size_t>(jobs - 1));
  for (int k = 1; k < jobs; ++k) threads.emplace_back(work, k);
  work(0);
  for (std::thread& t : threads) t.join();
}

int RunLinesOnThreads(std::istream& in, std::ostream& out, const BatchOptions& options, std::string* failure,
                      int jobs) {
  int status = 0;
  std::vector<Share> shares(static_cast<std::size_t>(jobs));
  std::vector<std::string> lines;
  std::vector<std::string> results;
  std::vector<char> ok;
  int line_number = 0;  // of the last line read
  const auto write_failed = [&] {
    if (failure) *failure = OutputFailure(errno);
    return 2;
  };
  bool more = true;
  while (more) {
    // Read a block, keeping the buffers of the last one.
    std::size_t count = 0;
    std::size_t bytes = 0;
    while (count < kBlockLines && bytes < kBlockBytes) {
      if (count == lines.size()) lines.emplace_back();
      if (!std::getline(in, lines[count])) {
        more = false;
        break;
      }
      bytes += lines[count].size();
      ++count;
    }
    if (count == 0) break;
    lines.resize(count);
    results.resize(count);
    ok.assign(count, 0);
    const int first = line_number + 1;
    line_number += static_cast<int>(count);
    ComputeBlock(lines, first, options, shares, results, ok);
    for (std::size_t i = 0; i < count; ++i) {
      errno = 0;  // what a failed write leaves names the reason
      if (!ok[i]) status = 2;
      out.write(results[i].data(), static_cast<std::streamsize>(results[i].size()));
      out.put('\n');
      // Nothing more is computed for results that cannot be written.
      if (!out) return write_failed();
    }
  }
  errno = 0;
  if (!out.flush()) return write_failed();
  return status;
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

int RunLines(std::istream& in, std::ostream& out, const BatchOptions& options, std::string* failure, int jobs) {
  BatchOptions once = options;
  // Read once for every line (a missing file is said on each line that
  // needs it).
  if (!once.base_values && once.read_once) once.base_values = once.read_once->Read(once.base_values_path).Values;
  if (jobs > 1) return RunLinesOnThreads(in, out, once, failure, std::min(jobs, kMaxJobs));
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
