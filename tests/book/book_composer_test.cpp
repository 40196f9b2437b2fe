// The book's chapters: the hot-water working is the report's, number for number, with the
// book's units; the orifice chapter gives its result with the relation solved; the cover and
// the selection follow the project.
#include "book/book_composer.h"

#include <gtest/gtest.h>

#include "book/hot_water_chapter.h"
#include "book/orifice_chapter.h"
#include "orifice/nominal_diameter_table.h"
#include "platform/core/field_text.h"
#include "platform/core/format.h"
#include "project/calculation_run.h"
#include "report/calculation_report.h"
#include "report/warning_text.h"
#include "tests/book/book_text.h"
#include "tests/support/project_cases.h"

namespace {

struct HotWaterCase {
  const char* name;
  int medium, heater, fuel;
  float flow, hot, cold, steamPressure;
};

// Both media, both heaters, every fuel, and the edges: th = tc (NaN), a steam pressure above
// the table (a warning), a flow of 1000 m3/h at 100 °C.
constexpr HotWaterCase kHotWaterCases[] = {
    {"steam storage coal", 0, 0, 0, 10, 60, 10, 0.2f},
    {"steam instantaneous oil", 0, 1, 1, 12.5f, 65, 8, 0.4f},
    {"water storage town gas", 1, 0, 2, 3, 55, 5, 0.2f},
    {"water instantaneous natural gas", 1, 1, 3, 7.25f, 60, 10, 0.2f},
    {"steam storage electricity", 0, 0, 4, 10, 60, 10, 0.2f},
    {"hot equals cold", 0, 1, 0, 10, 30, 30, 0.2f},
    {"steam above the table", 0, 0, 0, 10, 60, 10, 1.2f},
    {"largest flow", 1, 1, 4, 1000, 100, 0, 0.2f},
};

Calculation HotWater(const HotWaterCase& c) {
  Calculation calc = HotWaterCalculation(c.name, c.medium, c.heater, c.fuel);
  calc.As<HotWaterInputs>().design.m_maxHourlyFlow = c.flow;
  calc.As<HotWaterInputs>().design.m_hotTemp = c.hot;
  calc.As<HotWaterInputs>().design.m_coldTemp = c.cold;
  calc.As<HotWaterInputs>().design.m_steamPressure = c.steamPressure;
  return calc;
}

// The row of the chapter's last table (its results) whose symbol is `symbol`.
std::vector<std::string> ResultRow(const BookChapter& chapter, const std::string& symbol) {
  for (auto block = chapter.blocks.rbegin(); block != chapter.blocks.rend(); ++block) {
    if (block->kind != BookBlockKind::Table) continue;
    for (const auto& row : block->table.rows) {
      if (row[1] == symbol) return row;
    }
    break;
  }
  return {};
}

std::string Report(const Calculation& calc) {
  const CalculationRun run = RunCalculation(calc);
  return ComposeCalculationReport(std::get<HotWaterRun>(run).design,
                                  std::get<HotWaterRun>(run).working,
                                  calc.As<HotWaterInputs>().fuel)
      .value();
}

TEST(HotWaterChapter, HoldsEveryNumberOfItsReportAndItsWarnings) {
  for (const HotWaterCase& c : kHotWaterCases) {
    SCOPED_TRACE(c.name);
    const Calculation calc = HotWater(c);
    const CalculationRun run = RunCalculation(calc);
    const std::string text = ChapterText(HotWaterChapter(calc, run));
    const std::set<std::string> bookNumbers = NumberTokens(text);
    for (const std::string& number : NumberTokens(Report(calc))) {
      EXPECT_TRUE(bookNumbers.contains(number)) << number;
    }
    for (const HotWaterWarning& warning : std::get<HotWaterRun>(run).working.warnings) {
      EXPECT_NE(text.find(WarningText(warning)), std::string::npos) << WarningText(warning);
    }
  }
}

TEST(HotWaterChapter, WritesTheUnitsRightWhereTheReportKeepsItsOldTexts) {
  const Calculation electricity = HotWater(kHotWaterCases[4]);
  const std::string report = Report(electricity);
  const std::string text = ChapterText(HotWaterChapter(electricity, RunCalculation(electricity)));
  // The report stays as it always was.
  EXPECT_NE(report.find("用电 200.3 kW/h\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Gr=Q/H*E"), std::string::npos);
  EXPECT_NE(report.find("发热连量"), std::string::npos);
  EXPECT_NE(text.find("用电 200.3 kW\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("kW/h"), std::string::npos);
  EXPECT_NE(text.find("Gr=Q/(H·E)"), std::string::npos);
  EXPECT_EQ(text.find("发热连量"), std::string::npos);
  EXPECT_NE(text.find("发热量"), std::string::npos);

  // The results table gives each medium's unit and the fuel's per hour.
  const Calculation water = HotWater(kHotWaterCases[2]);
  const BookChapter waterChapter = HotWaterChapter(water, RunCalculation(water));
  EXPECT_EQ(ResultRow(waterChapter, "G"),
            (std::vector<std::string>{"热媒耗量", "G", "8625.00", "L/h"}));
  EXPECT_EQ(ResultRow(waterChapter, "Gr")[3], "m3/h");
  const BookChapter steamChapter = HotWaterChapter(electricity, RunCalculation(electricity));
  EXPECT_EQ(ResultRow(steamChapter, "G")[3], "kg/h");
  EXPECT_EQ(ResultRow(steamChapter, "Gr"),
            (std::vector<std::string>{"燃料耗量", "Gr", "200.3", "kW"}));
}

TEST(OrificeChapter, GivesTheResultTheRelationSolvedAndTheStraightLengths) {
  struct Case {
    const char* name;
    int mode;
    std::vector<const char*> expected;
  };
  const Case cases[] = {
      {"bore for 10 mH2O",
       0,
       {"v = 0.004×25/(3.1416×0.15500²) = 1.324908 m/s", "58.050316 mm", "A·n² − B·n + 1.925 = 0",
        "H = 10 mH2O = 0.098067 MPa", "5×155 mm = 775 mm", "GB 50974-2014 第10.3.1条"}},
      {"head loss of the bore",
       1,
       {"10.000002 mH2O", "0.098067 MPa", "n = (d/D)² = (58.050316/155)²", "5×155 mm = 775 mm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Calculation calc = OrificeCalculation(c.name, c.mode);
    const std::string text = ChapterText(OrificeChapter(calc, RunCalculation(calc)));
    for (const char* expected : c.expected) {
      EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
  }
}

TEST(OrificeChapter, GivesTheDesignRulesNotesApartFromTheCalculationsWarnings) {
  Calculation calc = OrificeCalculation("a small bore", 1);
  calc.As<OrificePlateDesign>().m_orificeDiameter = 30;  // under 30 % of the pipe's 155 mm
  const CalculationRun run = RunCalculation(calc);
  ASSERT_FALSE(std::get<OrificeRun>(run).warnings.empty());
  const std::string text = ChapterText(OrificeChapter(calc, run));
  const std::size_t notes = text.find("设计规定提示");
  ASSERT_NE(notes, std::string::npos) << text;
  EXPECT_EQ(text.find("计算提示"), std::string::npos);
  for (const OrificeWarning& warning : std::get<OrificeRun>(run).warnings) {
    EXPECT_TRUE(warning.IsDesignRule());
    EXPECT_GT(text.find(WarningText(warning)), notes) << WarningText(warning);
  }
}

TEST(OrificeChapter, TellsADiameterOutsideTheTableAndWorksNothingOut) {
  Calculation calc = OrificeCalculation("D2 65", 0);
  calc.As<OrificePlateDesign>().m_downstreamDN = 65;
  const std::string text = ChapterText(OrificeChapter(calc, RunCalculation(calc)));
  EXPECT_NE(text.find("D2不是有效的公称直径!"), std::string::npos) << text;
  EXPECT_NE(text.find("DN65，不在公称直径表中"), std::string::npos);
  EXPECT_EQ(text.find("计算过程"), std::string::npos);
}

// The book's figures that a slip in a chapter would get wrong without any number changing.
TEST(HotWaterChapter, GivesThePumpTheSumOfBothCirculationFlowsAndOneHeadingPerListOfNotes) {
  Calculation calc = HotWater(kHotWaterCases[0]);
  HotWaterDesign& design = calc.As<HotWaterInputs>().design;
  design.m_extraFlowPercent = 25;
  design.m_lossFactor = 1.5f;      // above the recommended range: a design-rule note
  design.m_heaterEfficiency = 99;  // and another
  const CalculationRun run = RunCalculation(calc);
  const BookChapter chapter = HotWaterChapter(calc, run);
  const HotWaterWorking& working = std::get<HotWaterRun>(run).working;
  const CirculationFlows& flows = working.circulation;
  ASSERT_GT(flows.extra, 0);
  EXPECT_EQ(ResultRow(chapter, "Qx+Qf")[2], Format("%.2f", flows.system + flows.extra));
  EXPECT_EQ(ResultRow(chapter, "Qx")[2], Format("%.2f", flows.system));
  EXPECT_EQ(ResultRow(chapter, "Qf")[2], Format("%.2f", flows.extra));
  std::size_t designRules = 0;
  for (const HotWaterWarning& w : working.warnings) designRules += w.IsDesignRule();
  ASSERT_GE(designRules, 2u);
  int headings = 0;
  for (const BookBlock& block : chapter.blocks) {
    headings += block.kind == BookBlockKind::Heading && block.text == "设计规定提示";
  }
  EXPECT_EQ(headings, 1);
}

TEST(OrificeChapter, GivesEachStraightLengthByItsOwnPipesDiameter) {
  Calculation calc = OrificeCalculation("DN150 to DN100", 0);
  calc.As<OrificePlateDesign>().m_upstreamDN = 150;
  calc.As<OrificePlateDesign>().m_downstreamDN = 100;
  const std::string text = ChapterText(OrificeChapter(calc, RunCalculation(calc)));
  const auto length = [](int dn) {
    const float inner = FindNominalDiameter(dn)->inner;
    return Format("5×%s mm = %.0f mm", FieldTextFromFloat(inner).c_str(), 5 * double{inner});
  };
  EXPECT_NE(text.find("孔板前直管段长度不宜小于 " + length(150)), std::string::npos) << text;
  EXPECT_NE(text.find("孔板后直管段长度不宜小于 " + length(100)), std::string::npos) << text;
}

TEST(ComposeBook, TakesTheSelectionInItsOrderAndTheFileNameForAMissingProjectName) {
  Project project = DormitoryProject();
  BookRequest request;
  request.projectFile = "/工程/2027/学生宿舍.tavo";
  request.selection = {4, 0, 99};
  Book book = ComposeBook(project, request);
  ASSERT_EQ(book.chapters.size(), 2u);
  EXPECT_EQ(book.chapters[0].title, "DN100 支管");
  EXPECT_EQ(book.chapters[1].title, "1#楼 热水系统");
  EXPECT_EQ(book.title, kDefaultBookTitle);
  EXPECT_EQ(book.projectName, "学生宿舍");
  EXPECT_EQ(book.cover.signOff.rows[1], (std::vector<std::string>{"校对", "李四", "", ""}));

  project.info.projectName.clear();
  request.selection.clear();
  request.title = "热水系统计算书";
  book = ComposeBook(project, request);
  EXPECT_EQ(book.chapters.size(), project.calculations.size());
  EXPECT_EQ(book.projectName, "学生宿舍");  // the file's name, without its extension
  EXPECT_EQ(book.cover.information.rows[0][1], "学生宿舍");
  EXPECT_EQ(book.title, "热水系统计算书");
  EXPECT_EQ(ProjectFileStem("C:\\项目\\a.b.tavo"), "a.b");
  EXPECT_EQ(ProjectFileStem(".tavo"), ".tavo");
}

TEST(ComposeBook, NamesTheProgramItsVersionAndPlatform) {
  const std::string text = ChapterText(ComposeBook(Project{}, {}).program);
  EXPECT_NE(text.find("tavo " TAVO_TEST_VERSION "（"), std::string::npos) << text;
  EXPECT_NE(text.find("Gr = Q/(H·E)"), std::string::npos);
  EXPECT_NE(text.find("1 mH2O = 0.00980665 MPa"), std::string::npos);
}

}  // namespace
