#include "project/json_input.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace project {

using nlohmann::json;

namespace {

// Length of the well-formed UTF-8 sequence at text[i] and its code point;
// 0 when the bytes there are not one.
std::size_t Utf8Sequence(std::string_view text, std::size_t i, char32_t& code_point) {
  const std::size_t left = text.size() - i;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const auto continues = [&](std::size_t k, unsigned lo, unsigned hi) {
    return k < left && byte(k) >= lo && byte(k) <= hi;
  };
  const unsigned b0 = byte(0);
  if (b0 < 0x80) {
    code_point = b0;
    return 1;
  }
  if (b0 >= 0xC2 && b0 <= 0xDF && continues(1, 0x80, 0xBF)) {
    code_point = ((b0 & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
    return 2;
  }
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    // No overlong forms (E0 80..9F) and no surrogates (ED A0..BF).
    const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80;
    const unsigned hi = b0 == 0xED ? 0x9F : 0xBF;
    if (continues(1, lo, hi) && continues(2, 0x80, 0xBF)) {
      code_point = ((b0 & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
      return 3;
    }
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    // No overlong forms (F0 80..8F) and nothing beyond U+10FFFF (F4 90..).
    const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80;
    const unsigned hi = b0 == 0xF4 ? 0x8F : 0xBF;
    if (continues(1, lo, hi) && continues(2, 0x80, 0xBF) && continues(3, 0x80, 0xBF)) {
      code_point = ((b0 & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
      return 4;
    }
  }
  return 0;
}

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

std::string Escaped(std::string_view text, bool quote) {
  std::string out;
  out.reserve(text.size() + 2);
  std::array<char, 8> hex{};
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t c = 0;
    const std::size_t n = Utf8Sequence(text, i, c);
    if (n == 0) {
      std::snprintf(hex.data(), hex.size(), "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(text[i])));
      out += hex.data();
      ++i;
      continue;
    }
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (IsControl(c)) {
      std::snprintf(hex.data(), hex.size(), "\\u%04x", static_cast<unsigned>(c));
      out += hex.data();
    } else if (quote && (c == '"' || c == '\\')) {
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out.append(text.substr(i, n));
    }
    i += n;
  }
  return out;
}

}  // namespace

namespace {

// Builds the parsed document as json::parse does and notes the first key
// that occurs twice in one object (the plain parse keeps its last value
// silently).  Faster than json::parse with a callback, which also copies
// every key.
class StrictDocument : public json::json_sax_t {
 public:
  explicit StrictDocument(json& root) : root_(root) {}

  std::optional<std::string> duplicate;
  std::string error;

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(std::move(value)); }
  bool binary(binary_t& value) override { return add(json::binary(std::move(value))); }
  bool start_object(std::size_t) override {
    open_.push_back(place(json::value_t::object));
    return true;
  }
  bool key(string_t& key) override {
    auto [it, inserted] = open_.back()->get_ref<json::object_t&>().try_emplace(key);
    if (!inserted && !duplicate) duplicate = key;
    element_ = &it->second;
    return true;
  }
  bool end_object() override {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    open_.push_back(place(json::value_t::array));
    return true;
  }
  bool end_array() override {
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    // 406: a number beyond the range of double.
    error = (e.id == 406 ? std::string("eine Zahl ist nicht endlich: ") : std::string("ungültiges JSON: ")) + e.what();
    return false;
  }

 private:
  template <class Value>
  bool add(Value&& value) {
    place(json(std::forward<Value>(value)));
    return true;
  }
  // Where the next value goes: the document, the end of the open array, or
  // the element of the key just read.
  json* place(json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    json& container = *open_.back();
    if (container.is_array()) {
      container.get_ref<json::array_t&>().push_back(std::move(value));
      return &container.get_ref<json::array_t&>().back();
    }
    *element_ = std::move(value);
    return element_;
  }

  json& root_;
  std::vector<json*> open_;
  json* element_ = nullptr;
};

}  // namespace

bool ParseJson(std::string_view text, json& out, ReadError& error) {
  StrictDocument document(out);
  if (!json::sax_parse(text, &document)) {
    error.message = document.error.empty() ? std::string("ungültiges JSON") : document.error;
    return false;
  }
  if (document.duplicate) {
    error.message = "Schlüssel " + Quoted(*document.duplicate) + " kommt doppelt vor";
    return false;
  }
  return true;
}

std::string EscapeForMessage(std::string_view text) { return Escaped(text, false); }

std::string Quoted(std::string_view text) { return "\"" + Escaped(text, true) + "\""; }

std::string ShortestText(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// ---- Reader ----------------------------------------------------------------------

bool Reader::Fail(std::string message) {
  error.message = std::move(message);
  return false;
}

bool Reader::Number(const json& value, const std::string& where, double& out) {
  if (!value.is_number()) return Fail(where + ": Zahl erwartet");
  const double v = value.get<double>();
  if (!std::isfinite(v)) return Fail(where + ": Zahl ist nicht endlich");
  out = v;
  return true;
}

bool Reader::Integer(const json& value, const std::string& where, int& out) {
  constexpr std::int64_t kIntegerLimit = 1000000;
  const auto out_of_range = [&] { return Fail(where + ": " + value.dump() + " liegt ausserhalb des Bereichs"); };
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(kIntegerLimit)) return out_of_range();
    out = static_cast<int>(v);
    return true;
  }
  if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v < -kIntegerLimit || v > kIntegerLimit) return out_of_range();
    out = static_cast<int>(v);
    return true;
  }
  if (value.is_number_float()) {
    const double v = value.get<double>();
    if (!std::isfinite(v) || std::trunc(v) != v) return Fail(where + ": ganze Zahl erwartet");
    if (std::fabs(v) > static_cast<double>(kIntegerLimit)) return out_of_range();
    out = static_cast<int>(v);
    return true;
  }
  return Fail(where + ": ganze Zahl erwartet");
}

bool Reader::Text(const json& value, const std::string& where, std::string& out) {
  if (!value.is_string()) return Fail(where + ": Text erwartet");
  out = value.get<std::string>();
  return true;
}

bool Reader::Boolean(const json& value, const std::string& where, bool& out) {
  if (!value.is_boolean()) return Fail(where + ": true oder false erwartet");
  out = value.get<bool>();
  return true;
}

bool Reader::Array(const json& value, const std::string& where) {
  if (!value.is_array()) return Fail(where + ": Liste erwartet");
  return true;
}

bool Reader::KnownKeys(const json& object, const std::set<std::string, std::less<>>& keys, const std::string& where) {
  if (!object.is_object()) return Fail(where + ": Objekt erwartet");
  for (const auto& item : object.items()) {
    if (!keys.count(item.key())) return Fail(where + ": unbekannter Schlüssel " + Quoted(item.key()));
  }
  return true;
}

}  // namespace project
