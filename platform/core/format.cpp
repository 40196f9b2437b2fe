// Format: printf-style formatting on std::to_chars, which never consults the locale.
#include "platform/core/format.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <optional>
#include <string_view>

#include "platform/core/field_text.h"

namespace {

constexpr int kDefaultPrecision = 6;
// A finite double has at most 309 digits before the full stop; add its sign and the stop.
constexpr int kMaxIntegerChars = 311;

// Reads the decimal digits at p (none: 0) and moves p past them.
int ReadCount(const char*& p) {
  int count = 0;
  for (; *p >= '0' && *p <= '9'; ++p) count = count * 10 + (*p - '0');
  return count;
}

void AppendRightAligned(std::string& out, std::string_view text, int width) {
  if (width > static_cast<int>(text.size())) out.append(width - text.size(), ' ');
  out.append(text);
}

// The spelling glibc's printf uses for values that have no digits, but one text for every NaN:
// the sign bit of a NaN is whatever the processor that made it chose (x86-64 sets it, ARM64
// does not), and a report must read the same on both.
std::string_view NonFiniteText(double value) {
  if (std::isnan(value)) return "nan";
  return value < 0 ? "-inf" : "inf";
}

std::string FixedText(double value, int precision) {
  if (!std::isfinite(value)) return std::string(NonFiniteText(value));
  std::string text(kMaxIntegerChars + precision, '\0');
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::fixed, precision);
  text.resize(result.ptr - text.data());
  return text;
}

std::string FormatList(const char* format, va_list args) {
  std::string out;
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      out += *p;
      continue;
    }
    const char* conversion = p++;
    if (*p == '%') {
      out += '%';
      continue;
    }
    const int width = ReadCount(p);
    std::optional<int> precision;
    if (*p == '.') precision = ReadCount(++p);
    if (*p == 'f') {
      AppendRightAligned(
          out, FixedText(va_arg(args, double), precision.value_or(kDefaultPrecision)), width);
    } else if (*p == 'd' && !precision) {
      AppendRightAligned(out, FieldTextFromInt(va_arg(args, int)), width);
    } else if (*p == 's' && !precision) {
      const char* text = va_arg(args, const char*);
      AppendRightAligned(out, text != nullptr ? text : "(null)", width);
    } else {
      out.append(conversion);
      break;
    }
  }
  return out;
}

}  // namespace

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = FormatList(format, args);
  va_end(args);
  return out;
}
