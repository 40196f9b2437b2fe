// Tests of the GBK conversions both ways: the bytes of the report's symbols, refusal instead of
// replacement, and the UTF-8 check.
#include "platform/core/gbk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct GbkCase {
  const char* utf8;
  std::string gbk;
};

const GbkCase kCases[] = {
    {"°", "\xA1\xE3"},
    {"Δ", "\xA6\xA4"},
    {"ε", "\xA6\xC5"},
    {"热水计算", "\xC8\xC8\xCB\xAE\xBC\xC6\xCB\xE3"},
    {"：", "\xA3\xBA"},
    {"、", "\xA1\xA2"},
    {"€€€", "\x80\x80\x80"},                         // one byte each, three in UTF-8
    {"\t =  5.00 m3/h\r\n", "\t =  5.00 m3/h\r\n"},  // ASCII passes unchanged
    {"", ""},
};

TEST(Utf8ToGbkTest, GivesTheGbkBytes) {
  for (const GbkCase& c : kCases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk);
  }
}

TEST(Utf8ToGbkTest, RefusesWhatItCannotConvertFaithfully) {
  const char* const kRefused[] = {
      "a😀b",       // no GBK form
      "한",        // Hangul syllables are not in GBK
      "abc\xC3",   // a sequence cut off at the end
      "\xFF\xFE",  // not UTF-8 at all
  };
  for (const char* text : kRefused) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Utf8ToGbk(text), std::nullopt);
  }
}

TEST(GbkToUtf8Test, ReadsBackWhatTheEncoderWrites) {
  for (const GbkCase& c : kCases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8);
  }
  EXPECT_EQ(GbkToUtf8("\xD6\xD0"), "中");
  EXPECT_EQ(GbkToUtf8("\xD6"), std::nullopt);       // a lead byte cut off at the end
  EXPECT_EQ(GbkToUtf8("a\xFF\xFF"), std::nullopt);  // no character there
}

TEST(IsUtf8Test, TellsWellFormedUtf8) {
  const struct {
    std::string bytes;
    bool utf8;
  } kBytes[] = {
      {"", true},
      {"plain ASCII", true},
      {"热水 °Δε 😀", true},
      {"\xD6\xD0\xCE\xC4", false},  // 中文 in GBK
      {"\xC0\x80", false},          // an overlong NUL
      {"\xE0\x80\x80", false},      // an overlong three-byte form
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
      {"\xE4\xB8", false},          // cut off
      {"\x80", false},              // a continuation byte alone
  };
  for (const auto& c : kBytes) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(IsUtf8(c.bytes), c.utf8);
  }
}

// The check runs eight ASCII bytes at a time: a sequence at any position of a long ASCII text,
// inside a block of eight, across two or at the tail that no block covers, is judged alike.
TEST(IsUtf8Test, JudgesASequenceAtEveryPositionOfALongText) {
  const struct {
    std::string sequence;
    bool utf8;
  } kSequences[] = {
      {"\xC3\xA9", true},
      {"\xE4\xB8\xAD", true},
      {"\xF0\x9F\x98\x80", true},
      {"\x80", false},
      {"\xFF", false},
      {"\xC3", false},
      {"\xE4\xB8", false},
      {"\xD6\xD0", false},
      {"\xC0\x80", false},
      {"\xED\xA0\x80", false},
      {std::string(1, '\x7F'), true},
  };
  constexpr std::size_t kLength = 40;
  for (const auto& c : kSequences) {
    for (std::size_t at = 0; at + c.sequence.size() <= kLength; ++at) {
      SCOPED_TRACE(testing::Message() << "sequence of " << c.sequence.size() << " bytes at " << at);
      std::string text(kLength - c.sequence.size(), 'a');
      text.insert(at, c.sequence);
      EXPECT_EQ(IsUtf8(text), c.utf8);
      EXPECT_EQ(IsUtf8(std::string_view(text).substr(0, at + c.sequence.size())), c.utf8);
    }
  }
}

}  // namespace
