// Field number text through std::from_chars/std::to_chars, which never consult the locale.
#include "platform/core/field_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A float has six decimal digits: two different decimals of at most six significant digits
// never read as the same float. A text of that kind is therefore the digits of the shortest
// text of its float, and it is that text when it is written as to_chars writes it: without
// superfluous zeros or signs, in fixed notation, and not longer than scientific notation
// ("d.ddde+XX"; a float's exponent has two digits) would be. Fixed notation writes a whole
// number from 2^24 on with all the digits of its exact value, not the shortest ones; a plain
// decimal's seven whole digits stop short of that.
constexpr std::size_t kSureDigits = 6;

// The number of decimal digits of a nonzero `value` below 10^7 without its trailing zeros:
// 1500 has 2. `fraction`: the digits after a point, which end in a nonzero one.
std::size_t NeededDigits(std::uint32_t value, bool fraction) {
  if (!fraction) {
    while (value % 10 == 0) value /= 10;
  }
  std::size_t digits = 1;
  for (std::uint32_t power = 10; power <= value; power *= 10) ++digits;
  return digits;
}

// Appends the digits from p on to `digits`; where they stop.
const char* ReadDigits(const char* p, const char* end, std::uint64_t& digits) {
  for (; p != end && IsDigit(*p); ++p) digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
  return p;
}

// A plain decimal of at most seven digits after its leading zeros, seven before the point and
// ten after it ("-1588.1", "60", "0.00125") read without from_chars: its digits as a whole number
// and the power of ten it is divided by are both exact floats, and one division of exact floats
// rounds as reading the decimal does. The same pass tells whether the text is already the shortest
// text of its float (see kSureDigits). Nothing for any other text.
std::optional<FieldFloat> PlainDecimal(std::string_view text) {
  constexpr std::uint64_t kDigitsBelow = 10'000'000;  // below 2^24: an exact float
  constexpr std::size_t kMostWholeDigits = 7;
  constexpr std::size_t kMostFraction = 10;  // 10^10 = 2^10 * 5^10 is still an exact float
  static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                           1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  if constexpr (FLT_EVAL_METHOD != 0) return std::nullopt;  // float arithmetic is wider there
  const char* const end = text.data() + text.size();
  const bool negative = text.starts_with('-');
  const char* const whole = text.data() + (negative ? 1 : 0);
  std::uint64_t digits = 0;
  const char* p = ReadDigits(whole, end, digits);
  const auto wholeDigits = static_cast<std::size_t>(p - whole);
  if (wholeDigits == 0 || wholeDigits > kMostWholeDigits) return std::nullopt;
  std::size_t fraction = 0;
  if (p != end) {
    if (*p != '.') return std::nullopt;
    const char* const first = p + 1;
    p = ReadDigits(first, end, digits);
    fraction = static_cast<std::size_t>(p - first);
    if (p != end || fraction == 0 || fraction > kMostFraction) return std::nullopt;  // "5."
  }
  if (digits >= kDigitsBelow) return std::nullopt;
  const float magnitude = static_cast<float>(digits) / kPowersOfTen[fraction];
  bool shortest = false;
  if (digits == 0) {
    shortest = wholeDigits == 1 && fraction == 0;  // "0" and "-0"
  } else if ((wholeDigits == 1 || *whole != '0') && (fraction == 0 || end[-1] != '0')) {
    const std::size_t needed = NeededDigits(static_cast<std::uint32_t>(digits), fraction > 0);
    const std::size_t scientific = (negative ? 1 : 0) + needed + (needed > 1 ? 1 : 0) + 4;
    shortest = needed <= kSureDigits && text.size() <= scientific;
  }
  return FieldFloat{negative ? -magnitude : magnitude, shortest};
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
void AppendText(std::string& text, T value) {
  // Large enough for the longest shortest-round-trip float ("-1.1754942e-38") and any int.
  char buffer[32];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.append(buffer, r.ptr);
}

}  // namespace

std::optional<FieldFloat> ReadFieldFloat(std::string_view text) {
  if (const std::optional<FieldFloat> plain = PlainDecimal(text)) return plain;
  const std::optional<float> value = ParseWhole<float>(text);
  if (!value) return std::nullopt;
  return FieldFloat{*value, false};
}

std::optional<float> ParseFieldFloat(std::string_view text) {
  const std::optional<FieldFloat> read = ReadFieldFloat(text);
  if (!read) return std::nullopt;
  return read->value;
}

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
