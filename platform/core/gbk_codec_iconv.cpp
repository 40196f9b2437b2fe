// EncodeGbk and GbkToUtf8 on glibc's iconv ("GBK").
#include "platform/core/gbk_codec.h"

#include "platform/core/gbk.h"

#include <iconv.h>

namespace {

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

std::optional<std::string> EncodeGbk(std::string_view utf8) {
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
