#include "model/base_values_file.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace model {

namespace {

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<double> ParseItem(std::string_view item) {
  item = Trim(item);
  if (item.size() >= 2 && item.front() == '"' && item.back() == '"') {
    item = Trim(item.substr(1, item.size() - 2));
  }
  if (!item.empty() && item.front() == '+') item.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
  if (item.empty() || ec != std::errc() || end != item.data() + item.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::vector<double>> ReadNumberItems(std::string_view text) {
  std::vector<double> items;
  std::size_t line_start = 0;
  while (line_start <= text.size()) {
    std::size_t line_end = text.find('\n', line_start);
    if (line_end == std::string_view::npos) line_end = text.size();
    const std::string_view line = text.substr(line_start, line_end - line_start);
    if (!Trim(line).empty()) {
      std::size_t item_start = 0;
      while (true) {
        const std::size_t comma = line.find(',', item_start);
        const std::string_view item =
            line.substr(item_start, comma == std::string_view::npos ? std::string_view::npos : comma - item_start);
        const auto value = ParseItem(item);
        if (!value) return std::nullopt;
        items.push_back(*value);
        if (comma == std::string_view::npos) break;
        item_start = comma + 1;
      }
    }
    line_start = line_end + 1;
  }
  return items;
}

std::optional<std::array<ProductBaseValues, kProductGroups + 1>> ParseBaseValues(std::string_view text) {
  const auto items = ReadNumberItems(text);
  if (!items || items->size() < 4 * kProductGroups) return std::nullopt;
  std::array<ProductBaseValues, kProductGroups + 1> groups{};
  for (int g = 1; g <= kProductGroups; ++g) {
    const double* v = items->data() + 4 * (g - 1);
    groups[g] = ProductBaseValues{v[0], v[1], v[2], v[3]};
  }
  return groups;
}

std::optional<std::array<ProductBaseValues, kProductGroups + 1>> ReadBaseValuesFile(const std::string& path) {
  // A folder opens as a stream on Linux, and reading it throws.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text;
  try {
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return std::nullopt;
  }
  if (file.bad()) return std::nullopt;
  return ParseBaseValues(text);
}

}  // namespace model
