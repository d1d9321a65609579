#include "project/plain_json.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include "project/json_input.h"

namespace project {

using nlohmann::json;

namespace {

// Recursive descent over the text; every method returns false as soon as
// the text is anything but plain JSON (the full parser then reads it).
class PlainReader {
 public:
  explicit PlainReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool Document(json& out) {
    SkipBlanks();
    if (!Value(out, 0)) return false;
    SkipBlanks();
    return p_ == end_;
  }

 private:
  void SkipBlanks() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  // `depth`: the containers `out` lies in.
  bool Value(json& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return Object(out, depth + 1);
      case '[': return Array(out, depth + 1);
      case '"': {
        std::string_view text;
        if (!Text(text)) return false;
        out = std::string(text);
        return true;
      }
      case 't': return Literal("true", out, json(true));
      case 'f': return Literal("false", out, json(false));
      case 'n': return Literal("null", out, json(nullptr));
      default: return Number(out);
    }
  }

  bool Literal(std::string_view word, json& out, json value) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    out = std::move(value);
    return true;
  }

  // A text without escapes, of printable ASCII; at its opening quote.
  bool Text(std::string_view& text) {
    const char* const first = ++p_;
    while (p_ != end_) {
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        text = std::string_view(first, static_cast<std::size_t>(p_ - first));
        ++p_;
        return true;
      }
      if (c < 0x20 || c >= 0x80 || c == '\\') return false;
      ++p_;
    }
    return false;
  }

  bool Object(json& out, int depth) {
    if (depth > kMaxJsonDepth) return false;
    out = json::object();
    auto& members = out.get_ref<json::object_t&>();
    ++p_;
    SkipBlanks();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      return true;
    }
    for (;;) {
      if (p_ == end_ || *p_ != '"') return false;
      std::string_view key;
      if (!Text(key)) return false;
      SkipBlanks();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      SkipBlanks();
      auto [it, inserted] = members.try_emplace(std::string(key));
      if (!inserted) return false;  // the full reading names the key
      if (!Value(it->second, depth)) return false;
      SkipBlanks();
      if (p_ == end_) return false;
      if (*p_ == '}') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
      SkipBlanks();
    }
  }

  bool Array(json& out, int depth) {
    if (depth > kMaxJsonDepth) return false;
    out = json::array();
    auto& items = out.get_ref<json::array_t&>();
    items.reserve(4);  // the lists of a member are short: one allocation
    ++p_;
    SkipBlanks();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      return true;
    }
    for (;;) {
      if (!Value(items.emplace_back(), depth)) return false;
      SkipBlanks();
      if (p_ == end_) return false;
      if (*p_ == ']') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
      SkipBlanks();
    }
  }

  bool Digit() const { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? as the library reads it:
  // without fraction and exponent an integer (unsigned unless negative),
  // else a double.
  bool Number(json& out) {
    const char* const first = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (!Digit()) return false;
    const char* const digits = p_;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (Digit()) ++p_;
    }
    const std::size_t integer_digits = static_cast<std::size_t>(p_ - digits);
    bool integer = true;
    if (p_ != end_ && *p_ == '.') {
      integer = false;
      ++p_;
      if (!Digit()) return false;
      while (Digit()) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      integer = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!Digit()) return false;
      while (Digit()) ++p_;
    }
    if (integer) {
      // 18 digits stay below 2^63: no overflow, which the library would
      // turn into a double.
      if (integer_digits > 18) return false;
      std::uint64_t value = 0;
      for (const char* d = digits; d != p_; ++d) value = value * 10 + static_cast<std::uint64_t>(*d - '0');
      if (negative) {
        out = -static_cast<std::int64_t>(value);
      } else {
        out = value;
      }
      return true;
    }
    // Correctly rounded, as the library's strtod; a number beyond the range
    // of double or below its smallest is left to the full reading.
    double value = 0;
    const auto [last, error] = std::from_chars(first, p_, value);
    if (error != std::errc() || last != p_) return false;
    out = value;
    return true;
  }

  const char* p_;
  const char* const end_;
};

}  // namespace

bool ReadPlainJson(std::string_view text, json& out) {
  PlainReader reader(text);
  if (reader.Document(out)) return true;
  out = nullptr;
  return false;
}

}  // namespace project
