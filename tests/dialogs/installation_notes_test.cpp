// The installation notes: their lines and their size in the encoding they are shown in.
#include "dialogs/installation_notes.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "platform/core/gbk.h"

namespace {

// Bytes of each line in GBK, its line end included. A half-width comma or full stop, a space
// too many or a doubled '%' shows as a wrong count.
constexpr std::array<std::size_t, 5> kLineBytes{21, 55, 32, 56, 27};

TEST(InstallationNotes, FiveLinesOf191BytesInGbk) {
  const std::string notes = InstallationNotes();
  const std::optional<std::string> gbk = Utf8ToGbk(notes);
  ASSERT_TRUE(gbk.has_value());
  EXPECT_EQ(gbk->size(), 191u);
  ASSERT_EQ(notes.back(), '\n');

  std::size_t begin = 0;
  for (std::size_t line = 0; line < kLineBytes.size(); ++line) {
    SCOPED_TRACE("line " + std::to_string(line + 1));
    const std::size_t end = notes.find('\n', begin);
    ASSERT_NE(end, std::string::npos);
    const std::optional<std::string> lineGbk = Utf8ToGbk(notes.substr(begin, end + 1 - begin));
    ASSERT_TRUE(lineGbk.has_value());
    EXPECT_EQ(lineGbk->size(), kLineBytes[line]);
    begin = end + 1;
  }
  EXPECT_EQ(begin, notes.size()) << "text after the fifth line";
}

}  // namespace
