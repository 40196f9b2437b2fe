// Utf8ToGbk over the system's GBK encoder, and IsUtf8. The UTF-8 is checked here first, so that
// what is refused does not rest on the system's decoder: glibc drops the tag characters
// U+E0000..U+E007F without an error, which would put a text into the file that is not the one
// given.
#include "platform/core/gbk.h"

#include <cstdint>
#include <cstring>

#include "platform/core/gbk_codec.h"
#include "platform/core/utf16.h"

namespace {

bool IsConvertibleUtf8(std::string_view text) {
  while (!text.empty()) {
    char32_t codePoint = 0;
    const size_t length = DecodeUtf8(text, codePoint);
    if (length == 0) return false;
    if (codePoint >= 0xE0000 && codePoint <= 0xE007F) return false;  // tags, dropped by iconv
    // Private use: GBK's user-defined areas, which glibc refuses and Windows maps; no text of
    // the program has one, and a file must read alike wherever it was written.
    if (codePoint >= 0xE000 && codePoint <= 0xF8FF) return false;
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  if (!IsConvertibleUtf8(utf8)) return std::nullopt;
  return EncodeGbk(utf8);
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
    const size_t length = DecodeUtf8(bytes, codePoint);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}
