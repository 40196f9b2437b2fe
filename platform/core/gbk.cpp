// Utf8ToGbk on glibc's iconv ("GBK"). The UTF-8 is checked here first, so that what is refused
// does not rest on iconv's decoder: glibc drops the tag characters U+E0000..U+E007F without an
// error, which would put a text into the file that is not the one given.
#include "platform/core/gbk.h"

#include <iconv.h>

#include <cstdint>

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0 when there is none
// (overlong forms, surrogates and values above U+10FFFF are ill-formed), and its code point.
size_t DecodeOne(std::string_view text, char32_t& codePoint) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  size_t length = 0;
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
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < min || codePoint > 0x10FFFF || surrogate) return 0;
  return length;
}

bool IsConvertibleUtf8(std::string_view text) {
  while (!text.empty()) {
    char32_t codePoint = 0;
    const size_t length = DecodeOne(text, codePoint);
    if (length == 0) return false;
    if (codePoint >= 0xE0000 && codePoint <= 0xE007F) return false;  // tags, dropped by iconv
    text.remove_prefix(length);
  }
  return true;
}

class Converter {
public:
  Converter() : m_cd(::iconv_open("GBK", "UTF-8")) {}
  ~Converter() {
    if (Valid()) ::iconv_close(m_cd);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

  std::optional<std::string> Convert(std::string_view utf8) {
    // A GBK character never takes more bytes than its UTF-8 form.
    std::string out(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* outPos = out.data();
    size_t outLeft = out.size();
    if (::iconv(m_cd, &in, &inLeft, &outPos, &outLeft) == static_cast<size_t>(-1)) {
      return std::nullopt;  // a character GBK cannot represent
    }
    if (inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
  }

private:
  iconv_t m_cd;
};

}  // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  if (!IsConvertibleUtf8(utf8)) return std::nullopt;
  Converter converter;
  if (!converter.Valid()) return std::nullopt;
  return converter.Convert(utf8);
}
