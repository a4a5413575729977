#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace quorble {

// A text of at most Max single-byte characters. Storing a longer text keeps its
// first Max characters, silently; so does appending.
template <std::size_t Max>
class CountedText {
  static_assert(Max >= 1 && Max <= 255);

 public:
  CountedText() = default;
  CountedText(std::string_view s) { Assign(s); }  // NOLINT: stores like an assignment
  CountedText& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }

  void Assign(std::string_view s) {
    length_ = static_cast<std::uint8_t>(std::min(s.size(), Max));
    std::copy_n(s.data(), length_, data_.begin());
  }
  void Append(std::string_view s) {
    const std::size_t n = std::min(s.size(), Max - length_);
    std::copy_n(s.data(), n, data_.begin() + length_);
    length_ = static_cast<std::uint8_t>(length_ + n);
  }
  CountedText& operator+=(std::string_view s) {
    Append(s);
    return *this;
  }
  void Clear() { length_ = 0; }
  void DeleteLast() {
    if (length_ > 0) --length_;
  }

  std::string_view View() const { return {data_.data(), length_}; }
  operator std::string_view() const { return View(); }  // NOLINT: reads as a text
  std::size_t Length() const { return length_; }
  bool Empty() const { return length_ == 0; }
  // The last character, or 0 for an empty text.
  char Last() const { return length_ == 0 ? '\0' : data_[length_ - 1]; }

 private:
  std::array<char, Max> data_{};
  std::uint8_t length_ = 0;
};

// The general string: joins keep the first 255 characters.
using Text = CountedText<255>;

// A number as text: its decimal digits, "-" before a negative.
CountedText<12> NumberText(long value);

// a-z become A-Z; every other code stays.
constexpr std::uint8_t UpCase(std::uint8_t c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }

}  // namespace quorble
