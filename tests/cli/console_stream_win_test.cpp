// What a Windows console shows of tavo-calc's streams: the characters of the encoding each
// stream carries, a character split across two writes shown whole; a pipe gets the bytes. (Wine's
// console without a display gives no mode for its screen, so the text handed to WriteConsoleW
// is checked here and the console itself by hand.)
#include <gtest/gtest.h>
#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/console_stream_win.h"

namespace {

struct ConsoleCase {
  const char* name;
  StreamEncoding encoding;
  std::vector<std::string> writes;    // each flushed on its own
  std::vector<std::u16string> shown;  // what each flush shows
};

const ConsoleCase kCases[] = {
    {"Utf8Whole", StreamEncoding::Utf8, {"\xE5\x90\x8D\xE7\xA7\xB0,1\n"}, {u"名称,1\n"}},
    {"Utf8SplitAfterLead",
     StreamEncoding::Utf8,
     {"a\xE4",
      "\xB8\xAD"
      "b"},
     {u"a", u"中b"}},
    {"Utf8SplitInside", StreamEncoding::Utf8, {"\xE4\xB8", "\xAD"}, {u"", u"中"}},
    {"Utf8FourBytesSplit", StreamEncoding::Utf8, {"\xF0\xA0", "\x80\x80"}, {u"", u"\U00020000"}},
    {"Utf8InvalidByte",
     StreamEncoding::Utf8,
     {"a\xFF"
      "b\xE4"
      "c"},
     {u"a\uFFFDb\uFFFDc"}},
    {"GbkWhole", StreamEncoding::Gbk, {"\xC3\xFB\xB3\xC6,1\n"}, {u"名称,1\n"}},
    {"GbkSplitAfterLead",
     StreamEncoding::Gbk,
     {"a\xD6",
      "\xD0"
      "b"},
     {u"a", u"中b"}},
    // A trail byte can look like a lead byte: only a reading from the start tells them apart.
    {"GbkTrailInLeadRange", StreamEncoding::Gbk, {"\xD6\xD0\xCE", "\xC4"}, {u"中", u"文"}},
    {"GbkDegreeSign", StreamEncoding::Gbk, {"65\xA1\xE3"}, {u"65°"}},
    {"GbkInvalidByte",
     StreamEncoding::Gbk,
     {"a\xFF"
      "b"},
     {u"a\uFFFDb"}},
    {"GbkInvalidPair",
     StreamEncoding::Gbk,
     {"\x81\x7F"
      "c"},
     {u"\uFFFD\x7F"
      u"c"}},
};

class ConsoleTextTest : public ::testing::TestWithParam<ConsoleCase> {};

TEST_P(ConsoleTextTest, ShowsWholeCharactersOfTheStreamsEncoding) {
  const ConsoleCase& c = GetParam();
  std::string pending;
  ASSERT_EQ(c.writes.size(), c.shown.size());
  for (std::size_t i = 0; i < c.writes.size(); ++i) {
    SCOPED_TRACE(i);
    pending += c.writes[i];
    EXPECT_EQ(TakeConsoleText(pending, c.encoding), c.shown[i]);
  }
  EXPECT_EQ(pending, "");
}

INSTANTIATE_TEST_SUITE_P(Writes, ConsoleTextTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Standard output turned to a handle of the test's for as long as it lives.
class StandardOutput {
public:
  explicit StandardOutput(HANDLE handle) : m_saved(::GetStdHandle(STD_OUTPUT_HANDLE)) {
    ::SetStdHandle(STD_OUTPUT_HANDLE, handle);
  }
  ~StandardOutput() { ::SetStdHandle(STD_OUTPUT_HANDLE, m_saved); }

private:
  HANDLE m_saved;
};

TEST(ConsoleStreamTest, APipeGetsTheBytesUnchanged) {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  ASSERT_TRUE(::CreatePipe(&read, &write, nullptr, 0));
  {
    StandardOutput redirected(write);
    std::ostringstream bytes;
    ConsoleStream console(STD_OUTPUT_HANDLE, bytes);
    EXPECT_EQ(&console.stream(), &bytes);
  }
  ::CloseHandle(read);
  ::CloseHandle(write);
}

}  // namespace
