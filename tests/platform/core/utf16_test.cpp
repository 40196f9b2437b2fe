// Tests of the UTF-8 and UTF-16 conversions that names cross on Windows: every name the system
// can hold comes back unchanged, and bytes that are no text are refused.
#include "platform/core/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf16, EveryNameComesBackUnchanged) {
  const std::u16string kNames[] = {
      u"",
      u"report.txt",
      u"热水计算书（二）.txt",
      u"\U0001F600 outside the plane",
      std::u16string(1, char16_t{0xD800}) + u"lone high",  // Windows holds these, no text does
      u"lone low" + std::u16string(1, char16_t{0xDFFF}),
      std::u16string{char16_t{0xDC00}, char16_t{0xD800}},  // the wrong way round: two lone ones
  };
  for (const std::u16string& name : kNames) {
    const std::string utf8 = Utf16ToUtf8(name);
    EXPECT_EQ(Utf8ToUtf16(utf8), name) << utf8;
  }
  EXPECT_EQ(Utf16ToUtf8(u"Δ热\U0001F600"), "Δ热\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf8Of(U'°'), "°");
  EXPECT_EQ(Utf8Of(0x10FFFF), "\xF4\x8F\xBF\xBF");
}

// Each code point at an edge of a UTF-8 length or of the surrogates, both ways, and every
// prefix of its bytes counted as a sequence still open.
TEST(Utf16, EachEncodingEdgeConvertsBothWays) {
  const struct {
    char32_t codePoint;
    const char* utf8;
    std::u16string utf16;
  } kEdges[] = {
      {0x7F, "\x7F", u"\u007F"},
      {0x80, "\xC2\x80", u"\u0080"},
      {0x7FF, "\xDF\xBF", u"\u07FF"},
      {0x800, "\xE0\xA0\x80", u"\u0800"},
      {0xD7FF, "\xED\x9F\xBF", u"\uD7FF"},
      {0xD800, "\xED\xA0\x80", {char16_t{0xD800}}},  // the first surrogate, alone
      {0xDBFF, "\xED\xAF\xBF", {char16_t{0xDBFF}}},
      {0xDC00, "\xED\xB0\x80", {char16_t{0xDC00}}},
      {0xDFFF, "\xED\xBF\xBF", {char16_t{0xDFFF}}},  // the last
      {0xE000, "\xEE\x80\x80", u"\uE000"},
      {0xFFFF, "\xEF\xBF\xBF", u"\uFFFF"},
      {0x10000, "\xF0\x90\x80\x80", {char16_t{0xD800}, char16_t{0xDC00}}},
      {0x20BB7, "\xF0\xA0\xAE\xB7", {char16_t{0xD842}, char16_t{0xDFB7}}},  // 𠮷, Extension B
      {0x10FFFF, "\xF4\x8F\xBF\xBF", {char16_t{0xDBFF}, char16_t{0xDFFF}}},
  };
  for (const auto& edge : kEdges) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(edge.codePoint));
    const std::string utf8 = edge.utf8;
    EXPECT_EQ(Utf8Of(edge.codePoint), utf8);
    EXPECT_EQ(Utf16ToUtf8(edge.utf16), utf8);
    EXPECT_EQ(Utf8ToUtf16(utf8), edge.utf16);
    char32_t decoded = 0;
    EXPECT_EQ(DecodeUtf8(utf8, decoded, true), utf8.size());
    EXPECT_EQ(decoded, edge.codePoint);
    const bool surrogate = edge.codePoint >= 0xD800 && edge.codePoint <= 0xDFFF;
    EXPECT_EQ(DecodeUtf8(utf8, decoded), surrogate ? 0u : utf8.size());
    for (std::size_t open = 1; open < utf8.size(); ++open)
      EXPECT_EQ(OpenUtf8Sequence("a" + utf8.substr(0, open)), open) << open;
    EXPECT_EQ(OpenUtf8Sequence("a" + utf8), 0u);
  }
  EXPECT_EQ(Utf16ToUtf8(u"𠮷野家.txt"), "\xF0\xA0\xAE\xB7野家.txt");
  EXPECT_EQ(Utf8ToUtf16("\xF0\xA0\xAE\xB7野家.txt"), u"𠮷野家.txt");
}

TEST(Utf16, BytesThatAreNoTextAreRefused) {
  for (const char* bytes : {"\xFF", "\xC0\xAF", "\xE0\x80\x80", "\xF4\x90\x80\x80", "a\xE7\x83"}) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(Utf8ToUtf16(bytes), std::nullopt);
  }
  char32_t c = 0;
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80", c), 0u);  // a surrogate is no text
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80", c, true), 3u);
  EXPECT_EQ(c, 0xD800u);
}

TEST(Utf16, AnOpenSequenceAtTheEndIsCounted) {
  EXPECT_EQ(OpenUtf8Sequence(""), 0u);
  EXPECT_EQ(OpenUtf8Sequence("abc"), 0u);
  EXPECT_EQ(OpenUtf8Sequence("热"), 0u);
  EXPECT_EQ(OpenUtf8Sequence("a\xE7"), 1u);
  EXPECT_EQ(OpenUtf8Sequence("a\xE7\x83"), 2u);
  EXPECT_EQ(OpenUtf8Sequence("\xF0\x9F\x98"), 3u);
  EXPECT_EQ(OpenUtf8Sequence("\xF0\x9F\x98\x80"), 0u);
}

}  // namespace
