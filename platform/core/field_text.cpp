// Field number text through std::from_chars/std::to_chars, which never consult the locale.
#include "platform/core/field_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars takes a leading '-' but refuses '+' and blanks, stops quietly at the first
// character it cannot use, and leaves the value alone when the number is out of range; all
// three are handled here, for floats and ints alike.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;  // one sign only
  }
  T value{};
  const char* const end = text.data() + text.size();
  const std::from_chars_result r = std::from_chars(text.data(), end, value);
  if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return value;
}

template <class T>
std::string ToText(T value) {
  // Large enough for the longest shortest-round-trip float ("-1.1754942e-38") and any int.
  char buffer[32];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

}  // namespace

std::optional<float> ParseFieldFloat(std::string_view text) { return ParseWhole<float>(text); }

std::optional<int> ParseFieldInt(std::string_view text) { return ParseWhole<int>(text); }

std::string FieldTextFromFloat(float v) {
  // to_chars writes "-nan" for a NaN with its sign bit set; a field shows every NaN alike.
  if (std::isnan(v)) return "nan";
  return ToText(v);
}

std::string FieldTextFromInt(int v) { return ToText(v); }
