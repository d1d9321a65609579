// The two ways the batch calculator writes its results: as a JSON tree
// (nlohmann::json, for the single member, pretty printed) and straight as
// one line of compact JSON text (the streaming mode, where building the
// tree and dumping it cost more than the analysis and the width table).
//
// The results are defined once, by functions templated on the writer
// (cli/batch.cpp); both writers take the same calls:
//
//   BeginObject, Key, <value>, ..., EndObject      BeginArray, <value>, ..., EndArray
//   values: Number (double), Boolean, Null, String, Value (a tree built
//   elsewhere)
//
// and give the same JSON: the same keys in the same order (sorted, as
// nlohmann::json keeps an object's keys), the same values, numbers of the
// same type (Number always reads back as a floating-point number) and the
// same doubles, written with the same digits: the line is the tree dumped.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace cli {

// True when every number in `value` is finite.
bool AllNumbersFinite(const nlohmann::json& value);

// Builds an nlohmann::json.
class JsonTreeWriter {
 public:
  nlohmann::json& Result() { return root_; }

  void BeginObject() { open_.push_back(&Place(nlohmann::json::object())); }
  void EndObject() { open_.pop_back(); }
  void BeginArray() { open_.push_back(&Place(nlohmann::json::array())); }
  void EndArray() { open_.pop_back(); }
  void Key(std::string_view key) { key_ = key; }
  void Number(double value) { Place(value); }
  void Boolean(bool value) { Place(value); }
  void Null() { Place(nullptr); }
  void String(std::string_view value) { Place(std::string(value)); }
  void Value(const nlohmann::json& value) { Place(value); }

 private:
  nlohmann::json& Place(nlohmann::json value);

  nlohmann::json root_;
  std::vector<nlohmann::json*> open_;
  std::string key_;
};

// Writes one line of compact JSON as nlohmann's dump() writes it: no blanks,
// the keys of each object in ascending order whatever order they were
// written in (written in that order, nothing is moved), strings escaped as
// dump() escapes them.  A double is written with the digits dump() writes,
// with ".0" when it would read as an integer.
// Clear() starts the next line and keeps the buffers, so a stream of lines
// allocates nothing once the longest has been written.
class JsonLineWriter {
 public:
  void Clear();
  // The line written; valid until the next call.
  std::string_view Text() const { return {buffer_.data(), size_}; }
  // False once a number that is not finite has been written (it is written
  // as null, as dump() writes it).
  bool Finite() const { return finite_; }

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // `key` must stay valid until its object ends: the keys are sorted then.
  // It is a name of the program's output, with nothing in it to escape.
  void Key(std::string_view key);
  void Number(double value);
  void Boolean(bool value);
  void Null();
  // Valid UTF-8, as every text of the program is.
  void String(std::string_view value);
  void Value(const nlohmann::json& value);

 private:
  struct Frame {
    bool object = false;
    bool empty = true;
    std::size_t first_member = 0;  // into members_
  };
  struct Member {
    std::string_view key;
    std::size_t begin = 0;  // offset of its key's opening quote in the text
  };
  void BeforeValue();
  void SortMembers(std::size_t first, std::size_t end_of_text);
  // Room for `count` more characters at the end of the text: where they go.
  char* Room(std::size_t count) {
    if (size_ + count > buffer_.size()) Grow(size_ + count);
    return buffer_.data() + size_;
  }
  void Grow(std::size_t needed);
  void Put(char c) {
    *Room(1) = c;
    ++size_;
  }
  void Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    size_ += text.size();
  }

  // The text is buffer_[0, size_): written in place, without the checks
  // and the zeroing of a std::string that grows character by character.
  std::vector<char> buffer_;
  std::size_t size_ = 0;
  std::vector<Frame> frames_;
  std::vector<Member> members_;
  std::vector<std::size_t> order_;
  std::string scratch_;
  bool after_key_ = false;
  bool finite_ = true;
};

}  // namespace cli
