#include "model/header_lines.h"

namespace model {

namespace {

// The code point of the UTF-8 sequence at text[i] and its length; a byte
// that is not UTF-8 reads as U+FFFD of length 1.
char32_t Next(std::string_view text, std::size_t i, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const std::size_t left = text.size() - i;
  const unsigned b0 = byte(0);
  const auto follows = [&](std::size_t n) {
    if (left < n) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((byte(k) & 0xC0u) != 0x80u) return false;
    }
    return true;
  };
  if (b0 < 0x80) {
    length = 1;
    return b0;
  }
  if (b0 >= 0xC2 && b0 <= 0xDF && follows(2)) {
    length = 2;
    return ((b0 & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
  }
  if (b0 >= 0xE0 && b0 <= 0xEF && follows(3)) {
    length = 3;
    return ((b0 & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
  }
  if (b0 >= 0xF0 && b0 <= 0xF4 && follows(4)) {
    length = 4;
    return ((b0 & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
  }
  length = 1;
  return 0xFFFD;
}

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// The length of a character as the boxes count it (UTF-16 units).
int Units(char32_t c) { return c > 0xFFFF ? 2 : 1; }

}  // namespace

std::string HeaderLineProblem(std::string_view text) {
  int units = 0;
  bool control = false;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const char32_t c = Next(text, i, length);
    control = control || IsControl(c);
    units += Units(c);
    i += length;
  }
  if (control) return "enthält Steuerzeichen (Zeilenumbruch, Tabulator, …)";
  if (units > kHeaderLineLength) {
    return "höchstens " + std::to_string(kHeaderLineLength) + " Zeichen (hier " + std::to_string(units) + ")";
  }
  return {};
}

std::string AsHeaderLine(std::string_view text) {
  std::string out;
  int units = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const char32_t c = Next(text, i, length);
    // A byte that is not UTF-8 is dropped as well: the line is written into JSON.
    const bool broken = c == 0xFFFD && length == 1 && static_cast<unsigned char>(text[i]) >= 0x80;
    if (!IsControl(c) && !broken) {
      if (units + Units(c) > kHeaderLineLength) break;
      units += Units(c);
      out.append(text.substr(i, length));
    }
    i += length;
  }
  return out;
}

}  // namespace model
