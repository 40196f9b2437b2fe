// FloatTextMemo: the texts of the last few numbers a column of output held, so that a value
// that comes back (a fuel's preset, a default of every row) is copied rather than written again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class FloatTextMemo {
public:
  // Appends FieldTextFromFloat(value): from the memo when it holds the value, else written
  // and remembered.
  void Append(std::string& line, float value);

private:
  // Notes that `text` is FieldTextFromFloat(value); a text too long to keep is left out.
  void Remember(float value, std::string_view text);

  static constexpr std::size_t kEntries = 8;   // a fuel list's presets and then some
  static constexpr std::size_t kLongest = 15;  // "-1.1754942e-38", the longest, has 14
  struct Entry {
    std::uint32_t bits = 0;  // of the value: every NaN and both zeros kept apart
    std::uint8_t size = 0;
    std::array<char, kLongest> text{};
  };
  std::array<Entry, kEntries> m_entries;
  std::size_t m_count = 0;  // entries in use
  std::size_t m_next = 0;   // the entry the next text goes into: the oldest
};
