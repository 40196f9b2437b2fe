// The book's pages as the layout puts them: a table's header atop every page it runs onto, a
// row taller than a page going on over the next ones, line ends and long texts wrapped in every
// place, nothing below the text area; a step kept with its working; the outline and the
// contents' links; what no face can draw told; a plate's chapter on one page.
#include "app/book/book_layout.h"

#include <gtest/gtest.h>

#include "app/book/book_glyphs.h"
#include "book/book_composer.h"
#include "book/chapter_parts.h"
#include "tests/support/project_cases.h"

namespace {

BookTable Table(std::size_t rows, const std::string& cell) {
  BookTable table;
  table.header = {"项目", "数值"};
  table.widths = {1, 1};
  for (std::size_t i = 0; i < rows; ++i) table.rows.push_back({"行" + std::to_string(i + 1), cell});
  return table;
}

Book OneChapter(std::vector<BookBlock> blocks) {
  Book book;
  book.title = "给水排水计算书";
  book.projectName = "工程";
  BookChapter chapter;
  chapter.title = "章";
  chapter.blocks = std::move(blocks);
  book.chapters = {chapter};
  return book;
}

// Every page's texts stay inside the text area, above the footer.
void ExpectInsideTheTextArea(const BookLayout& layout) {
  for (std::size_t p = 0; p < layout.Pages().size(); ++p) {
    for (const PageText& text : layout.Pages()[p].texts) {
      ASSERT_LE(text.rect.bottom(), layout.TextArea().bottom() + 0.5)
          << "page " << p + 1 << ": " << text.text.toStdString();
    }
  }
}

// The texts of the pages from `first` on, one string each.
std::vector<QString> PageTexts(const BookLayout& layout, std::size_t first) {
  std::vector<QString> pages;
  for (std::size_t p = first; p < layout.Pages().size(); ++p) {
    QString text;
    for (const PageText& t : layout.Pages()[p].texts) text += t.text + u'\n';
    pages.push_back(text);
  }
  return pages;
}

const std::size_t kFirstChapterPage = 3;  // after the cover, the program page and the contents

TEST(BookLayout, RepeatsATablesHeaderAtopEveryPageItRunsOnto) {
  const Book book = OneChapter({TableBlock(Table(150, "1.00"))});
  const BookLayout layout(book);
  const std::vector<QString> pages = PageTexts(layout, kFirstChapterPage);
  ASSERT_GE(pages.size(), 3u);
  for (std::size_t p = 1; p < pages.size(); ++p) {
    SCOPED_TRACE(p);
    const PageText& top = layout.Pages()[kFirstChapterPage + p].texts.front();
    EXPECT_EQ(top.text, QStringLiteral("项目"));
    EXPECT_EQ(top.font, BookFont::Bold);
  }
  ExpectInsideTheTextArea(layout);
}

TEST(BookLayout, CarriesARowTallerThanAPageOverTheNextPagesWholeAndTheLineEndsOfEveryPlace) {
  std::string name;
  for (int i = 0; i < 1250; ++i) name += "某市第一人民医院";  // 10,000 characters
  Book book = OneChapter({TableBlock(Table(1, name + "\n末行"))});
  book.projectName = "东区\n西区";
  book.cover.information.rows = {{"工程名称", "东区\n西区"}};
  book.cover.information.widths = {1, 3};
  book.chapters[0].title = name;
  const BookLayout layout(book);
  ExpectInsideTheTextArea(layout);
  QString all;
  for (const QString& page : PageTexts(layout, 0)) all += page;
  all.remove(u'\n');
  // The chapter's heading in the contents and atop its chapter, each whole.
  EXPECT_GE(all.count(QString::fromStdString(name)), 2);
  // The cell's lines page after page, between the header rows repeated above them.
  QString cell;
  const auto chapterPage = static_cast<std::size_t>(layout.ChapterPages()[0] - 1);
  for (std::size_t p = chapterPage; p < layout.Pages().size(); ++p) {
    for (const PageText& text : layout.Pages()[p].texts) {
      if (text.font == BookFont::Body && text.text != QStringLiteral("行1")) cell += text.text;
    }
  }
  EXPECT_EQ(cell, QString::fromStdString(name) + QStringLiteral("末行"));
  // A line end in a cover cell begins a line of its own.
  bool east = false;
  for (const PageText& text : layout.Pages()[0].texts)
    east = east || text.text == QStringLiteral("东区");
  EXPECT_TRUE(east);
  for (const PageText& margin : MarginTexts(layout, book, 1)) {
    EXPECT_FALSE(margin.text.contains(u'\n'));
  }
}

TEST(BookLayout, MovesAStepsHeadingWithItsWorkingToTheNextPage) {
  // Paragraphs enough to leave one line at the foot of the first page, then a step.
  for (int lines = 30; lines < 50; ++lines) {
    SCOPED_TRACE(lines);
    std::vector<BookBlock> blocks;
    for (int i = 0; i < lines; ++i) blocks.push_back(ParagraphBlock("一行"));
    blocks.push_back(SubheadingBlock("1、小时耗热量计算"));
    blocks.push_back(FormulaBlock("Q = 1"));
    blocks.push_back(FormulaBlock("= 2"));
    const BookLayout layout(OneChapter(blocks));
    int found = 0;
    for (const LaidOutPage& page : layout.Pages()) {
      for (std::size_t i = 0; i < page.texts.size(); ++i) {
        if (page.texts[i].text != QStringLiteral("1、小时耗热量计算")) continue;
        ++found;
        ASSERT_LT(i + 2, page.texts.size()) << "the step's lines left behind";
        EXPECT_EQ(page.texts[i + 1].text, QStringLiteral("Q = 1"));
        EXPECT_EQ(page.texts[i + 2].text, QStringLiteral("= 2"));
      }
    }
    EXPECT_EQ(found, 1);
  }
}

TEST(BookLayout, OutlinesChaptersAndPartsAndLinksTheContentsToThem) {
  const Book book = ComposeBook(DormitoryProject(), {});
  const BookLayout layout(book);
  std::size_t chapter = 0;
  for (const OutlineEntry& entry : layout.Outline()) {
    if (entry.level != 0 || chapter >= book.chapters.size() ||
        entry.title != QString::fromStdString(ChapterHeading(book, chapter))) {
      continue;
    }
    EXPECT_EQ(entry.page + 1, static_cast<std::size_t>(layout.ChapterPages()[chapter]));
    ++chapter;
  }
  EXPECT_EQ(chapter, book.chapters.size());
  std::set<std::size_t> linked;
  for (const LaidOutPage& page : layout.Pages()) {
    for (const PageLink& link : page.links) linked.insert(link.chapter);
  }
  EXPECT_EQ(linked.size(), book.chapters.size());
  std::size_t parts = 0;
  for (const OutlineEntry& entry : layout.Outline()) parts += entry.level == 1;
  EXPECT_GE(parts, 3 * book.chapters.size());
}

TEST(BookLayout, KeepsSuperscriptsAndContinuationsAndTellsWhatNoFaceDraws) {
  BookBlock area = FormulaBlock("F = 2.5 m2");
  area.superscripts = {{9, 10}};
  BookBlock goesOn = FormulaBlock("= 3");
  goesOn.continuation = true;
  const Book book = OneChapter({area, goesOn, ParagraphBlock("私用\xEE\x80\x80区")});
  const BookLayout layout(book);
  const std::vector<PageText>& texts = layout.Pages()[kFirstChapterPage].texts;
  const auto line = [&](const QString& text) {
    return *std::find_if(texts.begin(), texts.end(),
                         [&](const PageText& t) { return t.text == text; });
  };
  EXPECT_EQ(line(QStringLiteral("F = 2.5 m2")).superscripts,
            (std::vector<std::pair<int, int>>{{9, 10}}));
  EXPECT_GT(line(QStringLiteral("= 3")).rect.left(),
            line(QStringLiteral("F = 2.5 m2")).rect.left());
  EXPECT_EQ(UndrawableCharacters(layout, book), std::u32string(1, U'\uE000'));
  EXPECT_NE(UndrawableCharactersNotice(U"\uE000").find("U+E000"), std::string::npos);
}

TEST(BookLayout, FitsAPlatesChapterOnOnePage) {
  Project project;
  project.calculations = {OrificeCalculation("DN150 主管", 0), OrificeCalculation("DN150 支管", 1),
                          OrificeCalculation("DN100", 0), HotWaterCalculation("热水", 0, 1, 1)};
  project.calculations[0].note = "减压 10 mH2O，消火栓系统";
  project.calculations[2].As<OrificePlateDesign>().m_downstreamDN = 100;
  const Book book = ComposeBook(project, {});
  const BookLayout layout(book);
  const std::vector<int>& pages = layout.ChapterPages();
  ASSERT_EQ(pages.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(book.chapters[i].title);
    ASSERT_EQ(book.chapters[i].standing, BookStanding::Computed);
    EXPECT_EQ(pages[i + 1], pages[i] + 1);
  }
}

}  // namespace
