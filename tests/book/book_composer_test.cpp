// The book's chapters: the hot-water working has the report's numbers, with the book's units
// and what it stands on shown; the orifice chapter gives the relation with its numbers put in;
// notes stand at their steps and mark the results they undo; the cover and the selection follow
// the project.
#include "book/book_composer.h"

#include <gtest/gtest.h>

#include "book/hot_water_chapter.h"
#include "book/hot_water_working.h"
#include "book/orifice_chapter.h"
#include "orifice/nominal_diameter_table.h"
#include "platform/core/field_text.h"
#include "platform/core/format.h"
#include "book/run_notes.h"
#include "project/calculation_run.h"
#include "report/calculation_report.h"
#include "tests/book/book_text.h"
#include "tests/support/project_cases.h"

namespace {

// Tests also take rows of kHotWaterCases by index (0, 1, 2 and 6), so a row put in before those,
// or a change of their order, silently changes what these tests check.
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

// Only these four inputs come from the row; the rest of the design keeps what HotWaterCalculation
// gave it for the medium, heater and fuel.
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
  // Going from the end reaches the results before any table of the working. Rows read name,
  // symbol, value, unit, so the symbol is at index 1.
  for (auto block = chapter.blocks.rbegin(); block != chapter.blocks.rend(); ++block) {
    if (block->kind != BookBlockKind::Table) continue;
    // The empty check has to come first, as header[0] of a table without a header does not exist.
    if (block->table.header.empty() || block->table.header[0] != "项目") continue;
    for (const auto& row : block->table.rows) {
      if (row[1] == symbol) return row;
    }
    // Only the last table headed 项目 counts. A symbol it lacks gives the empty row below, not a
    // match from an earlier table.
    break;
  }
  return {};
}

// Runs the calculation afresh and composes the plain-text report from that run. std::get throws if
// the run is not a hot-water one, and value() throws if there is no report, so either ends the
// test as a failure.
std::string Report(const Calculation& calc) {
  const CalculationRun run = RunCalculation(calc);
  return ComposeCalculationReport(std::get<HotWaterRun>(run).design,
                                  std::get<HotWaterRun>(run).working,
                                  calc.As<HotWaterInputs>().fuel)
      .value();
}

// The chapter's text from the step `step` ("2、") up to the next step or part.
std::string StepText(const BookChapter& chapter, const std::string& step) {
  std::string text;
  bool in = false;
  for (const BookBlock& block : chapter.blocks) {
    // An assignment, not just a switch to true: the next subheading fails the prefix test and so
    // ends the step. The matching subheading is itself part of the text.
    if (block.kind == BookBlockKind::Subheading) in = block.text.starts_with(step);
    if (block.kind == BookBlockKind::Heading) in = false;
    // Only the block's own text is gathered; the cells of a table are left out, so a note has to
    // stand in a paragraph or the like to be found here.
    if (in) text += block.text + "\n";
  }
  return text;
}

TEST(HotWaterChapter, HoldsEveryNumberOfItsReportAndEachNoteAtItsStepAndInTheList) {
  for (const HotWaterCase& c : kHotWaterCases) {
    SCOPED_TRACE(c.name);
    const Calculation calc = HotWater(c);
    const CalculationRun run = RunCalculation(calc);
    const BookChapter chapter = HotWaterChapter(calc, run);
    const std::string text = ChapterText(chapter);
    const std::set<std::string> bookNumbers = NumberTokens(text);
    // The check goes one way: the book may show more numbers than the report, but may not lose or
    // round differently one that the report prints.
    for (const std::string& number : NumberTokens(Report(calc))) {
      EXPECT_TRUE(bookNumbers.contains(number)) << number;
    }
    const auto& warnings = std::get<HotWaterRun>(run).working.warnings;
    // A single warning of either kind, calculation or design rule, is enough to change the
    // standing.
    EXPECT_EQ(chapter.standing,
              warnings.empty() ? BookStanding::Computed : BookStanding::WithNotes);
    for (const HotWaterWarning& warning : warnings) {
      const std::string sentence = BookWarningText(warning);
      // The step's number and "、" form the start of its subheading, which is what StepText looks
      // for; "1、" does not match "11、".
      const std::string step = std::to_string(HotWaterStepOf(warning)) + "、";
      EXPECT_NE(StepText(chapter, step).find(sentence), std::string::npos) << step << sentence;
      // The last occurrence has to lie behind the first mention of the results. rfind gives npos,
      // the largest value, for a sentence that is absent, so this line relies on the check before
      // it to prove that the sentence is there.
      EXPECT_GT(text.rfind(sentence), text.find("计算结果")) << "listed again at the end";
    }
  }
}

TEST(HotWaterChapter, WritesTheFuelStepSoThatItRecomputesInItsUnits) {
  // Coal is worked out in full: 5810.0×0.500 = 2905, and 581944/2905 = 200.3 kg/h. The other fuels
  // pin the unit of H and of the result, which change with the fuel: kg, m³ or kW.
  struct Case {
    int fuel;
    std::vector<const char*> expected;
  };
  // Q = 581944 W for the opening case at 10 m³/h.
  const Case cases[] = {
      {0, {"H 为燃料发热量 [W·h/kg]", "Gr = 581944/(5810.0×0.500) = 200.3 kg/h（用煤）"}},
      {1, {"[W·h/kg]", "×0.500) = "}},
      {2, {"[W·h/m³]", " m³/h（用城市煤气）"}},
      {3, {"[W·h/m³]", " m³/h（用天然气）"}},
      {4, {"[W·h/(kW·h)]", "得所需电功率 [kW]", "= 200.3 kW（用电）"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fuel);
    const Calculation calc = HotWaterCalculation("fuel", 0, 0, c.fuel);
    const std::string text = ChapterText(HotWaterChapter(calc, RunCalculation(calc)));
    for (const char* expected : c.expected) {
      EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    // The report's unit for electricity must not slip into the book, which gives a power in kW;
    // the checks on the report below show that the two differ on purpose.
    EXPECT_EQ(text.find("kW/h"), std::string::npos);
    EXPECT_EQ(text.find('*'), std::string::npos) << "× multiplies throughout";
  }
  // The report stays as it always was.
  const std::string report = Report(HotWaterCalculation("fuel", 0, 0, 4));
  EXPECT_NE(report.find("用电 200.3 kW/h\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Gr=Q/H*E"), std::string::npos);
}

TEST(HotWaterChapter, SaysWhereEachRulesRangeComesFromInTheBooksUnits) {
  Calculation calc = HotWaterCalculation("rules", 0, 0, 0);
  // Each value breaks one rule: 1.5 lies above 1.2, 3000 below coal's 4648, and 20 above 15. The
  // fuel has to stay coal (0), since the expected range is that of coal.
  calc.As<HotWaterInputs>().design.m_lossFactor = 1.5f;
  calc.As<HotWaterInputs>().design.m_calorificValue = 3000;
  calc.As<HotWaterInputs>().design.m_pipeTempDrop = 20;
  const BookChapter chapter = HotWaterChapter(calc, RunCalculation(calc));
  const std::string text = ChapterText(chapter);
  for (const char* expected : {"热损系数C为1.5，超出热水计算报告公式说明中一般采用的1.1～1.2",
                               "发热量为3000 W·h/kg，超出参数选择说明燃料表中煤的4648～6973 W·h/kg",
                               "热水温差为20 °C，超出热水计算报告公式说明中一般采用的5～15 °C"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  EXPECT_EQ(text.find("计算书推荐"), std::string::npos) << "the book never cites itself";
  // Notes stand where their input is used: the loss factor at step 3, the calorific value at step
  // 5. A note moved to another step would still pass the search of the whole text above.
  EXPECT_NE(StepText(chapter, "3、").find("热损系数C为1.5"), std::string::npos);
  EXPECT_NE(StepText(chapter, "5、").find("发热量为3000"), std::string::npos);
}

TEST(HotWaterChapter, ShowsWhatTheWorkingStandsOn) {
  const Calculation steam = HotWater(kHotWaterCases[1]);  // 0.4 MPa, instantaneous
  const std::string text = ChapterText(HotWaterChapter(steam, RunCalculation(steam)));
  // Row 1 has tc = 8 and th = 65. Gauge 0.40 MPa is 0.50 MPa absolute, and the steam's 151.9 °C
  // serves as both T1 and T2: 151.9 − 8.0 = 143.9 and 151.9 − 65.0 = 86.9. The last text stops at
  // "= ", so the mean difference itself is not pinned here.
  for (const char* expected :
       {"P = 0.40 MPa（表压），即绝对压力 0.50 MPa", "Ts = 151.9 °C，汽化潜热 Δi = 2108.4 kJ/kg",
        "1.15 为热媒耗量的固定附加系数", "热媒进口 T1 与冷水 tc 作为一端",
        "Δta = T1 − tc = 151.9 − 8.0 = 143.9 °C", "Δtb = T2 − th = 151.9 − 65.0 = 86.9 °C",
        "Δt = (143.9 − 86.9)/ln(143.9/86.9) = "}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
}

TEST(HotWaterChapter, MarksTheResultsANoteUndoesAndGivesThemTheBooksDigits) {
  const Calculation above = HotWater(kHotWaterCases[6]);  // 1.2 MPa: the table's 0.9 taken
  const BookChapter chapter = HotWaterChapter(above, RunCalculation(above));
  // G rests on the steam table, so its value cell carries the reference to note 1. Only the mark
  // is looked for, not the number.
  EXPECT_EQ(ResultRow(chapter, "G")[2].find("（见提示1）") != std::string::npos, true)
      << ResultRow(chapter, "G")[2];
  EXPECT_NE(StepText(chapter, "2、").find("提示1：蒸汽压力1.2 MPa高于"), std::string::npos)
      << StepText(chapter, "2、");
  EXPECT_NE(StepText(chapter, "2、").find("按表端 0.90 MPa（表压）查得：饱和温度 Ts = 179.9 °C"),
            std::string::npos)
      << StepText(chapter, "2、");
  // Comparing the whole row also proves that Q has no mark, as the steam pressure does not enter
  // it. 581944 W is shown as 581.9 kW.
  EXPECT_EQ(ResultRow(chapter, "Q"), (std::vector<std::string>{"小时耗热量", "Q", "581.9", "kW"}));

  const Calculation water = HotWater(kHotWaterCases[2]);
  const BookChapter waterChapter = HotWaterChapter(water, RunCalculation(water));
  // With water as the medium, G is a volume in L/h without decimals; Gr below is in m³/h because
  // row 2 burns town gas.
  EXPECT_EQ(ResultRow(waterChapter, "G"),
            (std::vector<std::string>{"热媒耗量", "G", "8625", "L/h"}));
  EXPECT_EQ(ResultRow(waterChapter, "F")[3], "m²");
  EXPECT_EQ(ResultRow(waterChapter, "Gr")[3], "m³/h");
}

TEST(OrificeChapter, GivesTheRelationWithItsNumbersInBothModesAndTheStraightLengths) {
  struct Case {
    const char* name;
    int mode;
    std::vector<const char*> expected;
  };
  // The two cases are inverse to each other: mode 0 finds 58.050316 mm for 10 mH₂O, and mode 1
  // puts that bore in and gets 10.000002 back, the small rest being rounding. Fragments such as "n
  // = (" check that a line is there without pinning its digits.
  const Case cases[] = {
      {"bore for 10 mH2O",
       0,
       {"v = 4·Q/(π·D2²)，Q 以 m³/s 计", "v = 4×0.025/(3.1416×0.155²) = 1.324908 m/s",
        "ξ = 2g·H/v² = 2×9.81×10/1.324908² = ", "A = √", "n = (", "))/(2×", "d = √n·D1 = √",
        "= 58.050316 mm", "ΔP = 10×0.00980665 = 0.098067 MPa"}},
      {"head loss of the bore",
       1,
       {"n = (d/D1)² = (58.050316/155)² = ", "ξ = (1.75×(1.1 − ", "= 10.000002 mH₂O"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Calculation calc = OrificeCalculation(c.name, c.mode);
    const BookChapter chapter = OrificeChapter(calc, RunCalculation(calc));
    const std::string text = ChapterText(chapter);
    for (const char* expected : c.expected) {
      EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    EXPECT_EQ(text.find("不锈钢"), std::string::npos) << "the clause's text stands in the summary";
    // The results are rounded for reading while the working shows six decimals: 58.050316 becomes
    // 58.1 and 0.098067 becomes 0.098. Both modes have to end in the same figures.
    EXPECT_EQ(ResultRow(chapter, "d")[2], "58.1");
    EXPECT_EQ(ResultRow(chapter, "H")[2], "10.00");
    EXPECT_EQ(ResultRow(chapter, "ΔP")[2], "0.098");
    EXPECT_EQ(ResultRow(chapter, "L1"),
              (std::vector<std::string>{"孔板前直管段最小长度", "L1", "5×155 = 775", "mm"}));
    EXPECT_EQ(ResultRow(chapter, "L2")[2], "5×155 = 775");
  }
}

TEST(OrificeChapter, PutsTheDesignRulesNotesAtTheBoreAndMarksTheResult) {
  Calculation calc = OrificeCalculation("a small bore", 1);
  // 30 % of 155 mm is 46.5 mm, so a bore of 30 mm is well under the limit.
  calc.As<OrificePlateDesign>().m_orificeDiameter = 30;  // under 30 % of the pipe's 155 mm
  const CalculationRun run = RunCalculation(calc);
  // Without a warning the loop below would check nothing and the test would pass.
  ASSERT_FALSE(std::get<OrificeRun>(run).warnings.empty());
  const BookChapter chapter = OrificeChapter(calc, run);
  const std::string text = ChapterText(chapter);
  const std::size_t notes = text.find("设计规定提示");
  ASSERT_NE(notes, std::string::npos) << text;
  // All the warnings here are design rules, so the heading for calculation notes must not appear
  // with an empty list.
  EXPECT_EQ(text.find("计算提示"), std::string::npos);
  EXPECT_EQ(chapter.standing, BookStanding::WithNotes);
  for (const OrificeWarning& warning : std::get<OrificeRun>(run).warnings) {
    EXPECT_TRUE(warning.IsDesignRule());
    EXPECT_NE(StepText(chapter, "3、").find(BookWarningText(warning)), std::string::npos);
    // The last occurrence of each sentence has to follow the heading of the list, which shows that
    // it is repeated there and not only given at its step.
    EXPECT_GT(text.rfind(BookWarningText(warning)), notes) << BookWarningText(warning);
  }
  // The closing bracket is left out of the search so that the mark may go on to name further
  // notes.
  EXPECT_NE(ResultRow(chapter, "H")[2].find("（见提示1"), std::string::npos);
  EXPECT_EQ(ResultRow(chapter, "d")[2], "30.0") << "the given bore is not what the note undoes";
}

TEST(OrificeChapter, TellsADiameterOutsideTheTableAndWorksNothingOut) {
  Calculation calc = OrificeCalculation("D2 65", 0);
  // The upstream size stays valid, so the message has to name D2.
  calc.As<OrificePlateDesign>().m_downstreamDN = 65;
  const BookChapter chapter = OrificeChapter(calc, RunCalculation(calc));
  const std::string text = ChapterText(chapter);
  EXPECT_NE(text.find("D2不是有效的公称直径!"), std::string::npos) << text;
  EXPECT_NE(text.find("DN65，不在公称直径表中"), std::string::npos);
  // No heading for the working may be left when a diameter is unknown.
  EXPECT_EQ(text.find("计算过程"), std::string::npos);
  EXPECT_EQ(chapter.standing, BookStanding::NotComputed);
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
  // With an extra flow of 0 the sum would equal Qx, and a pump row showing Qx alone would pass.
  ASSERT_GT(flows.extra, 0);
  // The sum is taken before rounding. Adding the two printed figures could differ in the last
  // digit: 1.004 + 1.004 prints as 2.01, but 1.00 + 1.00 as 2.00.
  EXPECT_EQ(ResultRow(chapter, "Qx+Qf")[2], Format("%.2f", flows.system + flows.extra));
  EXPECT_EQ(ResultRow(chapter, "Qx")[2], Format("%.2f", flows.system));
  EXPECT_EQ(ResultRow(chapter, "Qf")[2], Format("%.2f", flows.extra));
  std::size_t designRules = 0;
  for (const HotWaterWarning& w : working.warnings) designRules += w.IsDesignRule();
  // At least two notes are needed, since a heading written once per note would also give one
  // heading for a single note.
  ASSERT_GE(designRules, 2u);
  int headings = 0;
  for (const BookBlock& block : chapter.blocks) {
    headings += block.kind == BookBlockKind::Heading && block.text == "设计规定提示";
  }
  EXPECT_EQ(headings, 1);
}

TEST(OrificeChapter, GivesEachStraightLengthByItsOwnPipesDiameter) {
  Calculation calc = OrificeCalculation("DN150 to DN100", 0);
  // The two sizes differ so that lengths taken from the wrong pipe show up.
  calc.As<OrificePlateDesign>().m_upstreamDN = 150;
  calc.As<OrificePlateDesign>().m_downstreamDN = 100;
  const std::string text = ChapterText(OrificeChapter(calc, RunCalculation(calc)));
  // Rebuilds the value and unit cells as ChapterText joins them, with a line feed between; DN150
  // gives "5×155 = 775" and then "mm". The size must be in the table, as the lookup's pointer is
  // used directly.
  const auto length = [](int dn) {
    const float inner = FindNominalDiameter(dn)->inner;
    return Format("5×%s = %.0f\nmm", FieldTextFromFloat(inner).c_str(), 5 * double{inner});
  };
  EXPECT_NE(text.find("孔板前直管段最小长度\nL1\n" + length(150)), std::string::npos) << text;
  EXPECT_NE(text.find("孔板后直管段最小长度\nL2\n" + length(100)), std::string::npos) << text;
}

TEST(ComposeBook, TakesTheSelectionInItsOrderAndTheFileNameForAMissingProjectName) {
  Project project = DormitoryProject();
  BookRequest request;
  request.projectFile = "/工程/2027/学生宿舍.tavo";
  // Position 4 before 0 shows that the selection's order wins over the project's; 99 lies outside
  // the list and is passed over without an error.
  request.selection = {4, 0, 99};
  Book book = ComposeBook(project, request);
  ASSERT_EQ(book.chapters.size(), 2u);
  EXPECT_EQ(book.chapters[0].title, "DN100 支管");
  EXPECT_EQ(book.chapters[1].title, "1#楼 热水系统");
  EXPECT_EQ(book.title, kDefaultBookTitle);
  EXPECT_EQ(book.projectName, "学生宿舍");
  EXPECT_EQ(book.cover.signOff.rows[1], (std::vector<std::string>{"校对", "李四", "", ""}));

  // The project's name equals the file's stem, so the checks above cannot tell which one was used.
  // Clearing it proves the fallback; the cleared selection stands for all the calculations.
  project.info.projectName.clear();
  request.selection.clear();
  request.title = "热水系统计算书";
  book = ComposeBook(project, request);
  EXPECT_EQ(book.chapters.size(), project.calculations.size());
  EXPECT_EQ(book.projectName, "学生宿舍");  // the file's name, without its extension
  EXPECT_EQ(book.cover.information.rows[0][1], "学生宿舍");
  EXPECT_EQ(book.title, "热水系统计算书");
  // Backslashes part folders as slashes do, and only the last extension goes, so "a.b.tavo" keeps
  // its inner dot. A name that is nothing but ".tavo" stays whole, and the extension is matched in
  // either case.
  EXPECT_EQ(ProjectFileStem("C:\\项目\\a.b.tavo"), "a.b");
  EXPECT_EQ(ProjectFileStem(".tavo"), ".tavo");
  EXPECT_EQ(ProjectFileStem("/home/u/宿舍.TAVO"), "宿舍");
}

TEST(ComposeBook, NamesTheProgramTheDayTheFileAndTheStandards) {
  BookRequest request;
  request.projectFile = "/工程/2027/学生宿舍.tavo";
  request.generated = "2027-01-04";
  // An empty project is enough, as the program chapter does not depend on any calculation.
  const std::string text = ChapterText(ComposeBook(Project{}, request).program);
  for (const char* expected :
       {"tavo " TAVO_TEST_VERSION "（", "）于 2027-01-04 据项目文件“学生宿舍.tavo”计算并生成",
        "《建筑给水排水设计标准》GB 50015-2019", "《消防给水及消火栓系统技术规范》GB 50974-2014",
        "第10.3.1条", "Gr = Q/(H·E)", "1 mH₂O = 0.00980665 MPa", "W·h/m³", "孔板直径\n0.1 mm",
        "要减压力（压力）\n0.001 MPa"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  // One plain "m3" anywhere in the chapter fails the test, in the formulas as in the units.
  EXPECT_EQ(text.find("m3"), std::string::npos) << "m³ as GB 3102 writes it";
  // Without a date given, the day the book is made.
  EXPECT_NE(ChapterText(ComposeBook(Project{}, {}).program).find("）于 20"), std::string::npos);
}

TEST(ComposeBook, GivesTheCoverTheInstitutesEntriesAndRoomToSealIn) {
  Project project = DormitoryProject();
  project.info.designStage = "施工图";
  project.info.authorizedBy = "赵六";
  project.info.projectLeader = "钱七";
  project.info.disciplineLeader = "孙八";
  project.info.bookNumber = "JS-01";
  project.info.revision = "A";
  const BookCover cover = ComposeBook(project, {}).cover;
  const std::vector<std::vector<std::string>> information = {{"工程名称", "学生宿舍"},
                                                             {"工程编号", "2027-014"},
                                                             {"子项", "热水及减压"},
                                                             {"设计阶段", "施工图"},
                                                             {"设计单位", "某设计院"},
                                                             {"计算书编号", "JS-01"},
                                                             {"版次", "A"},
                                                             {"日期", "2027-01-02"}};
  // Comparing all the rows at once pins their order as well as their text, so an entry added to
  // the cover has to be added here at its place.
  EXPECT_EQ(cover.information.rows, information);
  std::vector<std::string> signers;
  // Role and name are joined to leave the signature and date columns out of the comparison.
  for (const auto& row : cover.signOff.rows) signers.push_back(row[0] + ":" + row[1]);
  EXPECT_EQ(signers, (std::vector<std::string>{"计算:张三", "校对:李四", "审核:王五", "审定:赵六",
                                               "专业负责人:孙八", "项目负责人:钱七"}));
  // Heights are in millimetres: the rows must leave room to sign by hand, and the seal has one row
  // of its own.
  EXPECT_GT(cover.signOff.rowMillimetres, 10);
  EXPECT_GE(cover.seal.rowMillimetres, 40) << "a 40 mm seal fits";
  EXPECT_EQ(cover.seal.rows.size(), 1u);
}

}  // namespace
