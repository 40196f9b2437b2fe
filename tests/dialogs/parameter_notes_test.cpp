// The parameter-selection notes: their lines, their size in GBK and the columns of their tables.
#include "dialogs/parameter_notes.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/gbk.h"

namespace {

// Bytes of each line in GBK, its line end included.
constexpr std::array<std::size_t, 33> kLineBytes{13, 23, 72, 25, 51, 51, 51, 72, 25, 32, 53,
                                                 53, 53, 53, 72, 38, 70, 68, 72, 72, 72, 72,
                                                 72, 72, 72, 11, 49, 47, 47, 47, 47, 47, 72};

// The GBK lines of the notes, each with its line end.
std::vector<std::string> GbkLines() {
  const std::optional<std::string> gbk = Utf8ToGbk(ParameterNotes());
  if (!gbk) return {};
  std::vector<std::string> lines;
  std::size_t begin = 0;
  for (std::size_t end; (end = gbk->find('\n', begin)) != std::string::npos; begin = end + 1)
    lines.push_back(gbk->substr(begin, end + 1 - begin));
  if (begin != gbk->size()) lines.push_back(gbk->substr(begin));  // an unterminated tail
  return lines;
}

// Where each character of a GBK line is shown in a fixed-pitch font: a double-byte character
// takes two columns, a TAB moves to the next multiple of eight.
struct ShownCharacter {
  int column;
  char lead;  // the first byte
};

std::vector<ShownCharacter> Layout(const std::string& gbkLine) {
  std::vector<ShownCharacter> shown;
  int column = 0;
  for (std::size_t i = 0; i < gbkLine.size() && gbkLine[i] != '\n'; ++i) {
    const char byte = gbkLine[i];
    shown.push_back({column, byte});
    if (static_cast<unsigned char>(byte) >= 0x80) {
      ++i;
      column += 2;
    } else if (byte == '\t') {
      column = (column / 8 + 1) * 8;
    } else {
      ++column;
    }
  }
  return shown;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Columns at which a word begins after a blank, leaving out the indent of the line.
std::vector<int> WordStarts(const std::string& gbkLine) {
  const std::vector<ShownCharacter> shown = Layout(gbkLine);
  std::vector<int> starts;
  bool textSeen = false;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (IsBlank(shown[i].lead)) continue;
    if (textSeen && i > 0 && IsBlank(shown[i - 1].lead)) starts.push_back(shown[i].column);
    textSeen = true;
  }
  return starts;
}

std::vector<int> SlashColumns(const std::string& gbkLine) {
  std::vector<int> columns;
  for (const ShownCharacter& c : Layout(gbkLine))
    if (c.lead == '/') columns.push_back(c.column);
  return columns;
}

TEST(ParameterNotes, ThirtyThreeLinesOf1746BytesInGbk) {
  const std::string notes = ParameterNotes();
  const std::optional<std::string> gbk = Utf8ToGbk(notes);
  ASSERT_TRUE(gbk.has_value()) << "a character without a GBK form";
  EXPECT_EQ(gbk->size(), 1746u);
  EXPECT_EQ(notes, ParameterNotes()) << "two presses must show the same text";

  const std::vector<std::string> lines = GbkLines();
  ASSERT_EQ(lines.size(), kLineBytes.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_EQ(lines[i].size(), kLineBytes[i]);
    EXPECT_EQ(lines[i].back(), '\n');
  }
}

TEST(ParameterNotes, SeparatorsAndTheLinesOfSpecialBlanks) {
  const std::vector<std::string> lines = GbkLines();
  ASSERT_EQ(lines.size(), 33u);
  const std::string separator = std::string(71, '-') + "\n";
  for (int line : {3, 8, 15, 19, 25, 33}) {
    SCOPED_TRACE("line " + std::to_string(line));
    EXPECT_EQ(lines[line - 1], separator);
  }
  EXPECT_EQ(lines[0], *Utf8ToGbk("参数选择说明\n"));
  EXPECT_TRUE(lines[17].ends_with(">0.1 \n")) << "line 18 keeps its trailing blank";
  EXPECT_NE(lines[28].find(*Utf8ToGbk("重油   \t    kg")), std::string::npos)
      << "line 29: three blanks, a TAB, four blanks";
  EXPECT_EQ(lines[28].find('\t'), lines[28].rfind('\t'));
  EXPECT_EQ(*Utf8ToGbk("°"), "\xA1\xE3");
  EXPECT_NE(lines[6].find("\xA1\xE3"), std::string::npos) << "degree sign of line 7";
  EXPECT_NE(lines[15].find("\xA1\xE3"), std::string::npos) << "degree sign of line 16";
}

struct TableRow {
  int line;
  std::vector<int> wordStarts;
  std::vector<int> slashes;
};

const TableRow kTableRows[] = {
    {5, {21, 37}, {}},
    {6, {21, 37}, {}},
    {7, {21, 37}, {}},
    {10, {16}, {}},
    {11, {16, 36}, {}},
    {12, {16, 36}, {}},
    {13, {16, 36}, {}},
    {14, {36}, {}},
    // The two steam columns line up on their "/", the number before it being blank in row 24.
    {20, {14, 20, 26, 32, 38, 47, 62}, {51, 66}},
    {21, {14, 20, 26, 32, 38, 47, 62}, {51, 66}},
    {22, {14, 20, 26, 32, 38, 47, 62}, {51, 66}},
    {23, {14, 20, 26, 32, 38, 47, 62}, {51, 66}},
    {24, {14, 20, 26, 32, 38, 51, 66}, {51, 66}},
    {28, {12, 20, 41}, {}},
    {29, {12, 20, 41}, {}},
    {30, {12, 20, 41}, {}},
    {31, {12, 20, 41}, {}},
    {32, {12, 20, 41}, {}},
};

TEST(ParameterNotes, TableColumnsLineUpInAFixedPitchFont) {
  const std::vector<std::string> lines = GbkLines();
  ASSERT_EQ(lines.size(), 33u);
  for (const TableRow& row : kTableRows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    const std::string& line = lines[row.line - 1];
    EXPECT_EQ(WordStarts(line), row.wordStarts);
    EXPECT_EQ(SlashColumns(line), row.slashes);
  }
  for (int line = 20; line <= 24; ++line) {
    SCOPED_TRACE("line " + std::to_string(line));
    EXPECT_EQ(lines[line - 1].size(), lines[2].size()) << "a K row is as long as the separator";
  }
}

}  // namespace
