// The encoding a text file is read in: UTF-8 when all of it is valid UTF-8, GBK otherwise, the
// same however the bytes are cut into pieces; every report of the program is GBK.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/text_encoding.h"

namespace {

struct EncodingCase {
  const char* name;
  std::string bytes;
  TextEncoding encoding;
};

const EncodingCase kCases[] = {
    {"empty", "", TextEncoding::Utf8},
    {"ascii", "a,b\r\n1,2\r\n", TextEncoding::Utf8},
    {"utf8", "\xE5\x90\x8D\xE7\xA7\xB0,\xE7\x83\xAD\n", TextEncoding::Utf8},
    {"utf8 with byte-order mark", "\xEF\xBB\xBF\xE5\x90\x8D,1\n", TextEncoding::Utf8},
    {"four-byte character", "\xF0\xA0\x80\x80", TextEncoding::Utf8},
    {"gbk", "\xC3\xFB\xB3\xC6,\xC8\xC8\n", TextEncoding::Gbk},
    {"gbk that starts like utf8", "\xE4\xB8\xAD\xD6\xD0", TextEncoding::Gbk},
    {"cut at the end", "a\xE4\xB8", TextEncoding::Gbk},
    {"overlong", "\xC0\xAF", TextEncoding::Gbk},
    {"surrogate", "\xED\xA0\x80", TextEncoding::Gbk},
    {"lead without its trail",
     "\xE4"
     "a\xB8\xAD",
     TextEncoding::Gbk},
};

class TextEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(TextEncodingTest, JudgesTheWholeTextAndEverySplitOfItAlike) {
  const EncodingCase& c = GetParam();
  EXPECT_EQ(EncodingOfText(c.bytes), c.encoding);
  for (std::size_t first = 0; first <= c.bytes.size(); ++first) {
    for (std::size_t second = first; second <= c.bytes.size(); ++second) {
      SCOPED_TRACE("pieces end at " + std::to_string(first) + " and " + std::to_string(second));
      TextEncodingJudge judge;
      judge.Add(std::string_view(c.bytes).substr(0, first));
      judge.Add(std::string_view(c.bytes).substr(first, second - first));
      judge.Add(std::string_view(c.bytes).substr(second));
      EXPECT_EQ(judge.Encoding(), c.encoding);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextEncodingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// A report must open as it always has: its GBK bytes must never pass for UTF-8.
TEST(TextEncodingReportTest, EveryGoldenReportIsGbk) {
  const std::filesystem::path golden =
      std::filesystem::path(TAVO_TEST_DATA_DIR) / ".." / ".." / "report" / "golden";
  int reports = 0;
  for (const auto& entry : std::filesystem::directory_iterator(golden)) {
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(EncodingOfText(bytes), TextEncoding::Gbk);
    ++reports;
  }
  EXPECT_GE(reports, 4);  // the four the report writer is checked against
}

}  // namespace
