// The book's pages as the PDF lays them out: a plate's chapter on one page when it has no notes,
// the summary on its own page after the contents.
#include "app/book/book_layout.h"

#include <gtest/gtest.h>

#include "book/book_composer.h"
#include "tests/support/project_cases.h"

namespace {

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
  // The summary stands on the page before the first chapter.
  const LaidOutPage& summary = layout.Pages()[static_cast<std::size_t>(pages[0]) - 2];
  ASSERT_FALSE(summary.texts.empty());
  EXPECT_EQ(summary.texts.front().text, QString::fromUtf8(kSummaryTitle));
}

}  // namespace
