// Utf8ToGbk on glibc's iconv ("GBK"). The UTF-8 is checked here first, so that what is refused
// does not rest on iconv's decoder: glibc drops the tag characters U+E0000..U+E007F without an
// error, which would put a text into the file that is not the one given. GbkToUtf8 the other
// way on the same converter, for the tables tavo-calc reads.
#include "platform/core/gbk.h"

#include <iconv.h>

#include <cstdint>
#include <cstring>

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
  Converter(const char* to, const char* from) : m_cd(::iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) ::iconv_close(m_cd);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

  // room: the most bytes the text can take in the other encoding.
  std::optional<std::string> Convert(std::string_view text, size_t room) {
    std::string out(room, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPos = out.data();
    size_t outLeft = out.size();
    if (::iconv(m_cd, &in, &inLeft, &outPos, &outLeft) == static_cast<size_t>(-1)) {
      return std::nullopt;  // a character the other encoding cannot represent, or invalid input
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
  Converter converter("GBK", "UTF-8");
  if (!converter.Valid()) return std::nullopt;
  return converter.Convert(utf8, utf8.size());  // no GBK character is longer than in UTF-8
}

std::optional<std::string> GbkToUtf8(std::string_view gbk) {
  Converter converter("UTF-8", "GBK");
  if (!converter.Valid()) return std::nullopt;
  // Each GBK byte gives at most three of UTF-8: the euro sign is the single byte 0x80.
  return converter.Convert(gbk, gbk.size() * 3);
}

bool IsUtf8(std::string_view bytes) {
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  while (!bytes.empty()) {
    // Eight ASCII bytes at a time: most of a table is.
    uint64_t eight = 0;
    if (bytes.size() >= sizeof eight) {
      std::memcpy(&eight, bytes.data(), sizeof eight);
      if ((eight & kHighBits) == 0) {
        bytes.remove_prefix(sizeof eight);
        continue;
      }
    }
    char32_t codePoint = 0;
    const size_t length = DecodeOne(bytes, codePoint);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}
