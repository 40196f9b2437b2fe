// UTF-8 to and from UTF-16, code point by code point.
#include "platform/core/utf16.h"

#include <algorithm>
#include <cstdint>

namespace {

// Converts both ways one code point at a time: DecodeUtf8 reads one from the front of a text,
// AppendUtf8 writes one. Surrogates outside a pair are let through in both conversions, so any
// UTF-16 text comes back unchanged from its UTF-8 form. DecodeUtf8 itself refuses them unless its
// caller allows them.
bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::size_t DecodeUtf8(std::string_view text, char32_t& codePoint, bool allowSurrogates) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  // The text must not be empty: its first byte is read without a check.
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80, codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = IsSurrogate(codePoint) && !allowSurrogates;
  // E0 80 80 has the shape of a three-byte sequence but decodes to 0, below the min of 0x800, so
  // the overlong form is refused. A refusal can still leave codePoint changed.
  if (codePoint < min || codePoint > 0x10FFFF || surrogate) return 0;
  return length;
}

// Looks back at most three bytes, since a four-byte sequence lacking its end has no more. For a
// text ending in E4 BD, the lead E4 stands two back and announces three bytes, so 2 is returned; a
// sequence that is complete gives 0.
std::size_t OpenUtf8Sequence(std::string_view bytes) {
  for (std::size_t back = 1; back <= std::min<std::size_t>(3, bytes.size()); ++back) {
    const auto c = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if (c < 0x80) return 0;
    if (c >= 0xC0) {
      const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
      return length > back ? back : 0;
    }
  }
  return 0;
}

std::string Utf8Of(char32_t codePoint) {
  std::string out;
  AppendUtf8(out, codePoint);
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  // One unit takes at most three bytes; a pair takes four for its two units.
  out.reserve(utf16.size() * 3);
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t c = utf16[i];
    const bool paired = c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() &&
                        utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF;
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; ++i steps over the low half.
    if (paired) c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
    AppendUtf8(out, c);
  }
  return out;
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(utf8, c, true);
    if (length == 0) return std::nullopt;
    utf8.remove_prefix(length);
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}
