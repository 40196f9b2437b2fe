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
