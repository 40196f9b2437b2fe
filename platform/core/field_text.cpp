// Field number text through std::from_chars/std::to_chars, which never consult the locale.
#include "platform/core/field_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <type_traits>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A plain decimal of at most seven digits ("-1588.1", "60") read without from_chars: its digits
// as a whole number and the power of ten it is divided by are both exact floats, and one
// division of exact floats rounds as reading the decimal does. Nothing for any other text.
std::optional<float> PlainDecimal(std::string_view text) {
  constexpr std::size_t kMostDigits = 7;  // below 2^24: an exact float
  constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
  if constexpr (FLT_EVAL_METHOD != 0) return std::nullopt;  // float arithmetic is wider there
  const bool negative = text.starts_with('-');
  std::size_t i = negative ? 1 : 0;
  std::uint32_t digits = 0;
  std::size_t count = 0;
  std::size_t point = std::string_view::npos;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && point == std::string_view::npos && count > 0) {
      point = count;
    } else if (IsDigit(c) && count < kMostDigits) {
      digits = digits * 10 + static_cast<std::uint32_t>(c - '0');
      ++count;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0 || point == count) return std::nullopt;  // "", "-", "5."
  const std::size_t fraction = point == std::string_view::npos ? 0 : count - point;
  const float value = static_cast<float>(digits) / kPowersOfTen[fraction];
  return negative ? -value : value;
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
  if constexpr (std::is_same_v<T, float>) {
    if (const std::optional<float> plain = PlainDecimal(text)) return plain;
  }
  T value{};
  const char* const end = text.data() + text.size();
  const std::from_chars_result r = std::from_chars(text.data(), end, value);
  if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return value;
}

template <class T>
void AppendText(std::string& text, T value) {
  // Large enough for the longest shortest-round-trip float ("-1.1754942e-38") and any int.
  char buffer[32];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.append(buffer, r.ptr);
}

// A float has six decimal digits: two different decimals of at most six significant digits
// never read as the same float. A text of that kind is therefore the digits of the shortest
// text of its float, and it is that text when it is written as to_chars writes it: without
// superfluous zeros or signs, in fixed notation, and not longer than scientific notation
// ("d.ddde+XX"; a float's exponent has two digits) would be. Fixed notation writes a whole
// number from 2^24 on with all the digits of its exact value, not the shortest ones, so an
// integer part stops short of that.
constexpr std::size_t kSureDigits = 6;
constexpr std::size_t kMostWholeDigits = 7;  // below 2^24 = 16777216

}  // namespace

std::optional<float> ParseFieldFloat(std::string_view text) { return ParseWhole<float>(text); }

std::optional<int> ParseFieldInt(std::string_view text) { return ParseWhole<int>(text); }

std::string FieldTextFromFloat(float v) {
  std::string text;
  AppendFieldFloat(text, v);
  return text;
}

std::string FieldTextFromInt(int v) {
  std::string text;
  AppendFieldInt(text, v);
  return text;
}

void AppendFieldFloat(std::string& text, float v) {
  // to_chars writes "-nan" for a NaN with its sign bit set; a field shows every NaN alike.
  if (std::isnan(v)) {
    text += "nan";
    return;
  }
  AppendText(text, v);
}

void AppendFieldInt(std::string& text, int v) { AppendText(text, v); }

void AppendWholeNumber(std::string& text, long long v) { AppendText(text, v); }

bool IsShortestFloatText(std::string_view text) {
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const std::size_t sign = i;
  const std::size_t whole = i;  // the integer part: "0", or digits without a leading zero
  while (i < text.size() && IsDigit(text[i])) ++i;
  const std::size_t wholeDigits = i - whole;
  if (wholeDigits == 0 || wholeDigits > kMostWholeDigits ||
      (wholeDigits > 1 && text[whole] == '0')) {
    return false;
  }
  const bool zeroWhole = text[whole] == '0';
  std::size_t significant = zeroWhole ? 0 : wholeDigits;
  std::size_t trailingZeros = 0;  // of the integer part; no digits of the shortest text
  if (!zeroWhole) {
    while (text[i - 1 - trailingZeros] == '0') ++trailingZeros;
  }
  if (i < text.size()) {
    if (text[i++] != '.' || i == text.size() || text.back() == '0') return false;
    const std::size_t fraction = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i != text.size()) return false;
    std::size_t first = fraction;  // of a fraction after "0.": its first nonzero digit
    if (zeroWhole) {
      while (text[first] == '0') ++first;
    }
    significant += text.size() - first;
    trailingZeros = 0;
  } else if (zeroWhole) {
    return true;  // "0" and "-0"
  }
  const std::size_t digits = significant - trailingZeros;
  if (digits > kSureDigits) return false;
  const std::size_t scientific = sign + digits + (digits > 1 ? 1 : 0) + 4;
  return text.size() <= scientific;
}
