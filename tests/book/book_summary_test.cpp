// The summary: one schedule per tool, a row per calculation with the chapters' own figures, the
// conformity column by the rules, the clause's text once; the contents list's marks; the book's
// precisions.
#include <gtest/gtest.h>

#include "book/book_composer.h"
#include "book/display_precision.h"
#include "tests/support/project_cases.h"

namespace {

// The table under the summary's heading `title`.
const BookTable& Schedule(const Book& book, const std::string& title) {
  // A heading is matched to the block right behind it, so the loop stops one short of the end and
  // blocks[i + 1] exists. With no blocks, 0 + 1 < 0 is false at once.
  const auto& blocks = book.summary.blocks;
  for (std::size_t i = 0; i + 1 < blocks.size(); ++i) {
    if (blocks[i].text == title) return blocks[i + 1].table;
  }
  // A title that is not found gives an empty table. It is static, so the returned reference
  // outlives the call, and callers test for a missing schedule with rows.empty().
  static const BookTable kNone;
  return kNone;
}

// The value cells (less any note's mark) of the chapter's results table, by symbol.
std::map<std::string, std::string> Results(const BookChapter& chapter) {
  std::map<std::string, std::string> values;
  for (const BookBlock& block : chapter.blocks) {
    // The test for an empty header has to come first, because the next line reads header[0].
    if (block.kind != BookBlockKind::Table || block.table.header.empty()) continue;
    if (block.table.header[0] != "项目") continue;
    for (const auto& row : block.table.rows) {
      // Without a mark find gives npos and substr keeps the whole cell; with one, the cell is cut
      // just before its full-width parenthesis.
      const std::string value = row[2].substr(0, row[2].find("（见"));
      // The unit is joined with a space, so "45.7" and "mm" give "45.7 mm". A later row with the
      // same symbol replaces the earlier one.
      values[row[1]] = row[3].empty() ? value : value + " " + row[3];
    }
  }
  return values;
}

TEST(BookSummary, GivesEachCalculationsFiguresAsItsChapterDoes) {
  Project project = DormitoryProject();
  project.calculations[1].As<HotWaterInputs>().design.m_steamPressure = 1.2f;
  project.calculations[0].As<HotWaterInputs>().design.m_mediumKind = 0;
  project.calculations[0].As<HotWaterInputs>().design.m_steamPressure = 1.2f;
  const Book book = ComposeBook(project, {});
  const BookTable& hot = Schedule(book, "热水系统计算汇总表");
  const BookTable& plates = Schedule(book, "减压孔板计算汇总表");
  ASSERT_EQ(hot.rows.size(), 3u);
  ASSERT_EQ(plates.rows.size(), 4u);
  for (const auto& row : hot.rows) {
    SCOPED_TRACE(row[1]);
    // The first cell is the chapter's number counted from 1, so "1" is index 0. A "0" would wrap
    // round to a huge index, which the next check catches before it is used.
    const std::size_t chapter = std::stoul(row[0]) - 1;
    ASSERT_LT(chapter, book.chapters.size());
    EXPECT_EQ(row[1], book.chapters[chapter].title);
    // A symbol the chapter lacks reads as an empty string here, which no cell with a unit added
    // behind it can equal.
    auto results = Results(book.chapters[chapter]);
    // Q, F and Qx+Qf stand in the schedule as bare figures, so their unit is added for the
    // comparison. The G and Gr cells must already match the chapter's figure together with its
    // unit.
    EXPECT_EQ(row[4] + " kW", results["Q"]);
    EXPECT_EQ(row[5], results["G"]);
    EXPECT_EQ(row[6] + " m²", results["F"]);
    EXPECT_EQ(row[7] + " m³/h", results["Qx+Qf"]);
    EXPECT_EQ(row[8], results["Gr"]);
  }
  for (const auto& row : plates.rows) {
    SCOPED_TRACE(row[1]);
    const BookChapter& chapter = book.chapters[std::stoul(row[0]) - 1];
    EXPECT_EQ(row[1], chapter.title);
    // A plate that was not computed still has its row and its title, but no figures to compare.
    if (chapter.standing == BookStanding::NotComputed) continue;
    auto results = Results(chapter);
    EXPECT_EQ(row[5] + " mm", results["d"]);
    EXPECT_EQ(row[6] + " mH₂O", results["H"]);
    EXPECT_EQ(row[7] + " MPa", results["ΔP"]);
  }
}

TEST(BookSummary, JudgesEachPlateByTheClauseAndMarksTheContents) {
  // Each case changes one plate. They all go into one project in this order, so case i, row i and
  // chapter i belong together.
  struct Case {
    const char* name;
    void (*change)(OrificePlateDesign&);
    const char* conformity;
    BookStanding standing;
  };
  const Case cases[] = {
      {"within the clause", [](OrificePlateDesign&) {}, "符合", BookStanding::Computed},
      {"a bore under 30 % of the pipe",
       [](OrificePlateDesign& d) {
         // With m_solveFor at 1 the bore is an input and the head loss the result, so the 30 mm
         // set next is kept as given.
         d.m_solveFor = 1;
         d.m_orificeDiameter = 30;
       },
       "不符合", BookStanding::WithNotes},
      {"a pipe under DN50", [](OrificePlateDesign& d) { d.m_upstreamDN = 40; }, "不符合",
       BookStanding::WithNotes},
      {"no flow: no result", [](OrificePlateDesign& d) { d.m_flow = 0; }, "有提示",
       BookStanding::WithNotes},
      {"D1 not in the table", [](OrificePlateDesign& d) { d.m_upstreamDN = 65; }, "未能计算",
       BookStanding::NotComputed},
  };
  Project project;
  for (const Case& c : cases) {
    Calculation calc = OrificeCalculation(c.name, 0);
    c.change(calc.As<OrificePlateDesign>());
    project.calculations.push_back(calc);
  }
  const Book book = ComposeBook(project, {});
  const BookTable& plates = Schedule(book, "减压孔板计算汇总表");
  // Plates that could not be computed have rows too. The count must hold before the loop indexes
  // the rows by case.
  ASSERT_EQ(plates.rows.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(plates.rows[i].back(), cases[i].conformity);
    EXPECT_EQ(book.chapters[i].standing, cases[i].standing);
    const std::string entry = ContentsEntryText(book, i);
    const char* mark = StandingMark(cases[i].standing);
    // An empty mark drops the parentheses as well, leaving the bare heading.
    EXPECT_EQ(entry, ChapterHeading(book, i) + (*mark ? std::string("（") + mark + "）" : ""));
  }
  // A plate with notes has still been computed, so just the last case is named.
  EXPECT_EQ(NotComputedTitles(book), std::vector<std::string>{"D1 not in the table"});
  EXPECT_TRUE(Schedule(book, "热水系统计算汇总表").rows.empty()) << "no schedule without its tool";
}

TEST(BookSummary, StatesTheClausesInstallationTextOnceForAllPlates) {
  const Book book = ComposeBook(DormitoryProject(), {});
  int times = 0;
  for (const BookBlock& block : book.summary.blocks) {
    // The comparison adds 0 or 1, so this counts blocks that hold the text, not repeats within one
    // block.
    times += block.text.find("应采用不锈钢板材制作") != std::string::npos;
  }
  EXPECT_EQ(times, 1);
  EXPECT_EQ(ComposeBook(Project{}, {}).summary.blocks.size(), 0u);
}

TEST(BookPrecision, GivesEachQuantityItsDigits) {
  struct Case {
    BookQuantity quantity;
    double value;
    const char* expected;
  };
  // Digits are fixed by the quantity, not by the size of the value: 0.176520 MPa keeps three
  // decimals as 0.177, and 0.04 m³/h with one decimal becomes 0.0.
  const Case cases[] = {
      {BookQuantity::Bore, 45.716354, "45.7 mm"},
      {BookQuantity::HeadLoss, 7.0452213, "7.05 mH₂O"},
      {BookQuantity::Pressure, 0.176520, "0.177 MPa"},
      {BookQuantity::WaterFlow, 19780.0, "19780 L/h"},
      {BookQuantity::Heat, 581.944, "581.9 kW"},
      {BookQuantity::Area, 16.1849, "16.18 m²"},
      {BookQuantity::Flow, 6.4999, "6.50 m³/h"},
      {BookQuantity::SteamFlow, 1113.28, "1113 kg/h"},
      {BookQuantity::FuelVolume, 0.04, "0.0 m³/h"},
      {BookQuantity::ElectricPower, 200.34, "200.3 kW"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BookFigureWithUnit(c.quantity, c.value), c.expected);
  }
  EXPECT_EQ(BookFigure(BookQuantity::Bore, std::numeric_limits<double>::infinity()), "inf");
}

TEST(BookPrecision, ScalesATypedValueByMovingItsPoint) {
  struct Case {
    float value;
    // The point moves left by `places`, and zeros fill the text up to at least `least` decimals.
    int places, least;
    const char* expected;
  };
  // 10 moved two places is 0.10, its zero kept by the least of two decimals; 7.5 becomes 0.075, as
  // digits beyond the least are not cut.
  const Case cases[] = {{5, 2, 2, "0.05"},     {7.5f, 2, 2, "0.075"},   {10, 2, 2, "0.10"},
                        {25, 3, 3, "0.025"},   {12.3f, 3, 3, "0.0123"}, {155, 3, 3, "0.155"},
                        {1500, 3, 3, "1.500"}, {-2.5f, 2, 2, "-0.025"}, {0, 2, 2, "0.00"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ScaledFieldText(c.value, c.places, c.least), c.expected) << c.value;
  }
}

}  // namespace
