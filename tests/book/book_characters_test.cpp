// What a book file cannot hold is replaced and counted, each broken sequence once; everything
// XML holds passes as it is.
#include "book/book_characters.h"

#include <gtest/gtest.h>

namespace {

// The texts are std::string, not char pointers, so the NUL case keeps the three bytes it is built
// with. replaced counts sequences, not bytes.
struct RepairCase {
  const char* name;
  std::string text;
  std::string repaired;
  std::size_t replaced;
};

const std::string R = kReplacementCharacter;

TEST(RepairText, ReplacesWhatXmlCannotHoldAndCountsIt) {
  // One literal is split before its "b" because a hex escape takes in each hex digit that follows
  // it. The control case counts 4: 01, 1F, 7F and the two-byte C2 85. Line ends become LF at a
  // count of 0.
  const RepairCase cases[] = {
      {"plain Chinese, 𠮷 and emoji", "热水 𠮷😀\t制表\n第二行", "热水 𠮷😀\t制表\n第二行", 0},
      {"U+FFFF and U+FFFE",
       "a\xEF\xBF\xBF"
       "b\xEF\xBF\xBE",
       "a" + R + "b" + R, 2},
      {"a lone surrogate", "a\xED\xA0\x80z", "a" + R + "z", 1},
      {"C0 and C1 controls, DEL", std::string("a\x01\x1F\x7F") + "\xC2\x85z",
       "a" + R + R + R + R + "z", 4},
      {"a NUL", std::string("a\0b", 3), "a" + R + "b", 1},
      {"CR LF and a lone CR", "a\r\nb\rc", "a\nb\nc", 0},
      {"a cut sequence at the end", "a\xE7\x83", "a" + R, 1},
      {"an overlong form", "a\xC0\xAFz", "a" + R + "z", 1},
      {"a stray continuation byte", "a\x80z", "a" + R + "z", 1},
      {"beyond U+10FFFF", "a\xF4\x90\x80\x80z", "a" + R + "z", 1},
  };
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(c.name);
    // RepairText changes its argument in place, so it works on a copy of the const case.
    std::string text = c.text;
    EXPECT_EQ(RepairText(text), c.replaced);
    EXPECT_EQ(text, c.repaired);
  }
}

TEST(RepairBookText, ReachesEveryTextOfTheBookAndIsTold) {
  Book book;
  const std::string bad = "\xEF\xBF\xBF";
  book.title = bad;
  book.projectName = bad;
  book.cover.information.rows = {{"工程名称", bad}};
  book.cover.signOff.header = {bad};
  book.program.title = bad;
  book.summary.blocks = {BookBlock{BookBlockKind::Paragraph, bad, {}, false, {}}};
  BookChapter chapter;
  chapter.title = bad;
  BookBlock table;
  table.kind = BookBlockKind::Table;
  table.table.header = {bad};
  table.table.rows = {{bad, bad}};
  chapter.blocks = {BookBlock{BookBlockKind::Formula, bad, {}, false, {}}, table};
  book.chapters = {chapter};
  // Title, project name, information cell, sign-off header, program title and summary block make
  // 6; the chapter adds its title, formula, table header and two cells.
  EXPECT_EQ(RepairBookText(book), 11u);
  EXPECT_EQ(book.chapters[0].blocks[1].table.rows[0][1], kReplacementCharacter);
  // The replacement character is itself allowed, so a second pass finds nothing.
  EXPECT_EQ(RepairBookText(book), 0u);
  EXPECT_NE(ReplacedCharactersNotice(11).find("11 个字符"), std::string::npos);
  EXPECT_EQ(ReplacedCharactersNotice(0), "");
}

}  // namespace
