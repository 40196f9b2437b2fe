// TextEncodingJudge: UTF-8's check over pieces, carrying a cut sequence from one to the next.
#include "platform/core/text_encoding.h"

#include <algorithm>

#include "platform/core/gbk.h"
#include "platform/core/utf16.h"

namespace {
constexpr std::size_t kLongestSequence = 4;  // bytes of one UTF-8 character at most
}  // namespace

void TextEncodingJudge::Add(std::string_view bytes) {
  if (!m_utf8) return;
  if (!m_open.empty()) {
    const std::size_t taken = std::min(bytes.size(), kLongestSequence - m_open.size());
    const std::string head = m_open + std::string(bytes.substr(0, taken));
    char32_t codePoint = 0;
    const std::size_t length = DecodeUtf8(head, codePoint);
    if (length == 0) {
      // Still cut (the piece was too short to complete it), or no sequence at all.
      m_utf8 = OpenUtf8Sequence(head) == head.size();
      m_open = m_utf8 ? head : std::string();
      return;
    }
    bytes.remove_prefix(length - m_open.size());
    m_open.clear();
  }
  const std::size_t open = OpenUtf8Sequence(bytes);
  m_utf8 = IsUtf8(bytes.substr(0, bytes.size() - open));
  m_open = bytes.substr(bytes.size() - open);
}

TextEncoding TextEncodingJudge::Encoding() const {
  return m_utf8 && m_open.empty() ? TextEncoding::Utf8 : TextEncoding::Gbk;
}

TextEncoding EncodingOfText(std::string_view bytes) {
  TextEncodingJudge judge;
  judge.Add(bytes);
  return judge.Encoding();
}
