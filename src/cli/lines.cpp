#include "cli/lines.h"

#include <algorithm>
#include <array>
#include <atomic>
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

// Up to this many lines (or about this many bytes of them) are read and
// computed as one block.
constexpr std::size_t kBlockLines = 1024;
constexpr std::size_t kBlockBytes = std::size_t{4} << 20;
// The lines a thread takes at a time: few enough to share a block evenly
// (members differ in their cost), enough to touch the counter seldom.
constexpr std::size_t kLinesTaken = 4;

// One thread's writer and messages, kept from block to block; each on
// cache lines of its own, as the threads write them all the time.
struct alignas(64) Share {
  JsonLineWriter writer;
  std::string message;
  std::string error_line;
};

// A block of lines and, once computed, their output lines; the buffers are
// kept for the next block.
struct Block {
  std::vector<std::string> lines;
  std::vector<std::string> results;
  std::vector<char> ok;  // false for an error line
  std::size_t count = 0;
  int first_line_number = 1;
};

// Reads the next block of lines; false when `in` has ended (the block may
// still hold lines).
bool ReadBlock(std::istream& in, Block& block, int& line_number) {
  block.count = 0;
  block.first_line_number = line_number + 1;
  std::size_t bytes = 0;
  bool more = true;
  while (block.count < kBlockLines && bytes < kBlockBytes) {
    if (block.count == block.lines.size()) block.lines.emplace_back();
    if (!std::getline(in, block.lines[block.count])) {
      more = false;
      break;
    }
    bytes += block.lines[block.count].size();
    ++block.count;
  }
  line_number += static_cast<int>(block.count);
  if (block.results.size() < block.count) block.results.resize(block.count);
  block.ok.assign(block.count, 0);
  return more;
}

// The lines of `block` not yet taken, a few at a time, until none are left
// or `stop` is set.
void ComputeShare(Block& block, std::atomic<std::size_t>& next, const std::atomic<bool>& stop,
                  const BatchOptions& options, Share& share) {
  while (!stop.load(std::memory_order_relaxed)) {
    const std::size_t first = next.fetch_add(kLinesTaken, std::memory_order_relaxed);
    if (first >= block.count) return;
    const std::size_t last = std::min(first + kLinesTaken, block.count);
    for (std::size_t i = first; i < last; ++i) {
      const bool good = WriteLine(block.lines[i], block.first_line_number + static_cast<int>(i), options, share.writer,
                                  share.message, share.error_line);
      block.ok[i] = good;
      block.results[i].assign(good ? share.writer.Text() : share.error_line);
    }
  }
}

// The output lines of a computed block; false when `out` takes no more,
// with errno of the failed write in `error`.
bool WriteBlock(const Block& block, std::ostream& out, int& status, int& error) {
  for (std::size_t i = 0; i < block.count; ++i) {
    errno = 0;  // what a failed write leaves names the reason
    if (!block.ok[i]) status = 2;
    out.write(block.results[i].data(), static_cast<std::streamsize>(block.results[i].size()));
    out.put('\n');
    if (!out) {
      error = errno;
      return false;
    }
  }
  return true;
}

// The lines on `jobs` threads, a block at a time: while the other threads
// compute a block, the caller's thread writes the block before it and reads
// the next, then computes with them.
int RunLinesOnThreads(std::istream& in, std::ostream& out, const BatchOptions& options, std::string* failure,
                      int jobs) {
  int status = 0;
  std::vector<Share> shares(static_cast<std::size_t>(jobs));
  std::array<Block, 3> blocks;
  Block* done = &blocks[0];     // computed, not yet written
  Block* current = &blocks[1];  // being computed
  Block* next = &blocks[2];     // being read
  int line_number = 0;          // of the last line read
  bool more = ReadBlock(in, *current, line_number);
  bool write_failed = false;
  int write_error = 0;
  while (current->count > 0) {
    std::atomic<std::size_t> taken{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(jobs - 1));
    for (std::size_t k = 1; k < shares.size(); ++k) {
      threads.emplace_back([&, k] { ComputeShare(*current, taken, stop, options, shares[k]); });
    }
    // Nothing more is computed for results that cannot be written.
    if (done->count > 0 && !WriteBlock(*done, out, status, write_error)) {
      write_failed = true;
      stop = true;
    }
    next->count = 0;
    if (!write_failed && more) more = ReadBlock(in, *next, line_number);
    if (!write_failed) ComputeShare(*current, taken, stop, options, shares[0]);
    for (std::thread& t : threads) t.join();
    if (write_failed) break;
    std::swap(done, current);
    std::swap(current, next);
  }
  if (!write_failed && done->count > 0) write_failed = !WriteBlock(*done, out, status, write_error);
  if (!write_failed) {
    errno = 0;
    write_failed = !out.flush();
    write_error = errno;
  }
  if (write_failed) {
    if (failure) *failure = OutputFailure(write_error);
    return 2;
  }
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
