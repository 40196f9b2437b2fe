// Tests of Utf8ToGbk: the bytes of the report's symbols, and refusal instead of replacement.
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

}  // namespace
