#include "calc/number_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <system_error>

namespace calc {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDecimalPoint(char c) { return c == '.' || c == ','; }

// A finite, non-negative value as decimal digits: value = 0.d1 d2 d3 ... x 10^pointPos,
// i.e. the first pointPos digits stand before the decimal point (pointPos may be <= 0 or
// beyond the digits). `digits` is empty for zero.
struct Decimal {
  std::string digits;
  int pointPos = 0;
};

// |value| with 15 significant digits, correctly rounded (std::to_chars, no locale).
Decimal toDecimal(double magnitude) {
  Decimal d;
  if (magnitude == 0.0) return d;
  char buffer[64];
  const auto res = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
  const std::string_view text(buffer, static_cast<std::size_t>(res.ptr - buffer));
  // Form: "d.ddddddddddddddde+XX"
  const std::size_t ePos = text.find('e');
  for (std::size_t i = 0; i < ePos; ++i) {
    if (isDigit(text[i])) d.digits.push_back(text[i]);
  }
  const std::string_view expText = text.substr(ePos + 1);
  int exponent = 0;
  const char* expBegin = expText.data() + (expText.front() == '+' ? 1 : 0);
  std::from_chars(expBegin, expText.data() + expText.size(), exponent);
  d.pointPos = exponent + 1;
  return d;
}

bool isZero(const Decimal& d) { return d.digits.find_first_not_of('0') == std::string::npos; }

// Rounds half away from zero so that `decimals` digits follow the decimal point.
void roundTo(Decimal& d, int decimals) {
  if (d.digits.empty()) return;
  const int keep = d.pointPos + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    d.pointPos = 0;
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointPos;
    }
  }
  if (isZero(d)) {
    d.digits.clear();
    d.pointPos = 0;
  }
}

// The digit at decimal position `index` (0 = first digit of the digit string), 0 beyond.
char digitAt(const Decimal& d, int index) {
  if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(index)];
}

std::string integerDigits(const Decimal& d) {
  std::string result;
  for (int i = 0; i < d.pointPos; ++i) result.push_back(digitAt(d, i));
  const std::size_t first = result.find_first_not_of('0');
  return first == std::string::npos ? std::string() : result.substr(first);
}

std::string groupThousands(const std::string& digits) {
  std::string result;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) result.push_back('\'');
    result.push_back(digits[i]);
  }
  return result;
}

struct Pattern {
  bool valid = false;
  int requiredIntegerDigits = 0;  // "0" placeholders before the point
  bool grouped = false;           // "'" in the integer part
  int requiredDecimals = 0;       // "0" placeholders after the point
  int optionalDecimals = 0;       // "#" placeholders after the point (after the required ones)
};

Pattern parsePattern(std::string_view text) {
  Pattern p;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != '.'; ++i) {
    switch (text[i]) {
      case '0': ++p.requiredIntegerDigits; break;
      case '#': break;
      case '\'': p.grouped = true; break;
      default: return p;
    }
  }
  if (i < text.size()) {
    for (++i; i < text.size(); ++i) {
      if (text[i] == '0' && p.optionalDecimals == 0)
        ++p.requiredDecimals;
      else if (text[i] == '#')
        ++p.optionalDecimals;
      else
        return p;
    }
  }
  p.valid = !text.empty();
  return p;
}

}  // namespace

double leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t mantissaStart = i;
  std::size_t digitCount = 0;
  while (i < text.size() && isDigit(text[i])) {
    ++i;
    ++digitCount;
  }
  // "," is a decimal point as well as ".": the first of them counts.
  if (i < text.size() && isDecimalPoint(text[i])) {
    ++i;
    while (i < text.size() && isDigit(text[i])) {
      ++i;
      ++digitCount;
    }
  }
  if (digitCount == 0) return 0.0;
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      end = j;
    }
  }
  // std::from_chars takes no "+" sign (the sign is applied afterwards) and
  // only "." as decimal point.
  std::string number(text.substr(mantissaStart, end - mantissaStart));
  for (char& c : number) {
    if (c == ',') c = '.';
  }
  double magnitude = 0.0;
  const auto res = std::from_chars(number.data(), number.data() + number.size(), magnitude, std::chars_format::general);
  // Beyond double reads 0, and so does an underflow, also to a subnormal value.
  if (res.ec != std::errc() || !std::isfinite(magnitude) || (magnitude != 0 && !std::isnormal(magnitude))) return 0.0;
  return negative ? -magnitude : magnitude;
}

std::string formatNumber(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return {};
  const Pattern p = parsePattern(pattern);
  if (!p.valid) return generalFormat(value);

  Decimal d = toDecimal(std::fabs(value));
  roundTo(d, p.requiredDecimals + p.optionalDecimals);

  std::string integerPart = integerDigits(d);
  if (static_cast<int>(integerPart.size()) < p.requiredIntegerDigits)
    integerPart.insert(0, static_cast<std::size_t>(p.requiredIntegerDigits) - integerPart.size(), '0');
  if (p.grouped) integerPart = groupThousands(integerPart);

  std::string decimals;
  for (int k = 0; k < p.requiredDecimals + p.optionalDecimals; ++k) decimals.push_back(digitAt(d, d.pointPos + k));
  while (static_cast<int>(decimals.size()) > p.requiredDecimals && decimals.back() == '0') decimals.pop_back();

  std::string result;
  if (value < 0 && !d.digits.empty()) result.push_back('-');
  result += integerPart;
  if (!decimals.empty()) {
    result.push_back('.');
    result += decimals;
  }
  return result;
}

std::string generalFormat(double value) {
  if (!std::isfinite(value)) return {};
  Decimal d = toDecimal(std::fabs(value));
  const std::size_t last = d.digits.find_last_not_of('0');
  if (last == std::string::npos) return "0";
  d.digits.resize(last + 1);

  std::string result = value < 0 ? "-" : "";
  const int exponent = d.pointPos - 1;
  const int count = static_cast<int>(d.digits.size());
  if (exponent >= -6 && exponent < 15) {
    if (d.pointPos <= 0) {
      result += "0.";
      result.append(static_cast<std::size_t>(-d.pointPos), '0');
      result += d.digits;
    } else if (d.pointPos >= count) {
      result += d.digits;
      result.append(static_cast<std::size_t>(d.pointPos - count), '0');
    } else {
      result += d.digits.substr(0, static_cast<std::size_t>(d.pointPos));
      result.push_back('.');
      result += d.digits.substr(static_cast<std::size_t>(d.pointPos));
    }
    return result;
  }
  result.push_back(d.digits.front());
  if (count > 1) {
    result.push_back('.');
    result += d.digits.substr(1);
  }
  result.push_back('E');
  result.push_back(exponent < 0 ? '-' : '+');
  const int absExponent = std::abs(exponent);
  if (absExponent < 10) result.push_back('0');
  result += std::to_string(absExponent);
  return result;
}

}  // namespace calc
