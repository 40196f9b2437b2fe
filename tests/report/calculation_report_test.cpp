// Tests of the calculation report: whole texts and files against checked copies, the lines of
// the known cases, the file's bytes, and the ways writing it fails.
#include "report/calculation_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "hotwater/fuel_catalogue.h"
#include "hotwater/hot_water_run.h"
#include "platform/core/gbk.h"
#include "tests/support/example_design.h"
#include "tests/support/golden_reports.h"
#include "tests/support/locale_guard.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/system_facts.h"

namespace {

// Takes an example design through RunHotWaterCalculation, which fills in the design's results and
// returns the working, then hands both to CalculationReport, which writes a file, or to
// ComposeCalculationReport, which returns the text. The two forms differ in encoding and line
// ends, so FileBytes turns expected UTF-8 text into the file's form and comparisons are made on
// bytes. Whole reports are held against checked copies, single lines against literals. The failure
// cases check that a report that cannot be written leaves both the earlier file and the calculated
// results alone.
constexpr int kSteam = 0;
constexpr int kHotWater = 1;
constexpr int kStorage = 0;
constexpr int kInstantaneous = 1;

// Runs the calculation, then writes its report to a fresh file; the report's bytes, or nothing
// when the report was not written.
std::optional<std::string> ReportOf(HotWaterDesign d, int fuelIndex) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  CalculationReport report;
  if (!report.Open(path)) return std::nullopt;
  const HotWaterWorking w = RunHotWaterCalculation(d, fuelIndex);
  if (!report.Write(d, w, fuelIndex)) return std::nullopt;
  // The report object still exists while the file is read, so Write itself must have put every
  // byte in place; nothing may be left for the destructor.
  return ReadBytes(path);
}

std::optional<std::string> ReportOf(const GoldenReport& c) {
  return ReportOf(ExampleDesign(c.mediumKind, c.heaterKind, c.fuelIndex), c.fuelIndex);
}

// A text of the report as the file holds it: GBK, with CR LF line ends.
std::string FileBytes(const std::string& utf8) {
  std::string withCrLf;
  for (const char c : utf8) {
    if (c == '\n') withCrLf += '\r';
    withCrLf += c;
  }
  return Utf8ToGbk(withCrLf).value_or("(not GBK)");
}

// The line is converted first, so a "\n" at its end is sought as CR LF and also proves that
// nothing follows on that line.
bool Contains(const std::string& bytes, const std::string& utf8Line) {
  return bytes.find(FileBytes(utf8Line)) != std::string::npos;
}

std::string GoldenPath(const char* file) {
  return std::string(TAVO_TEST_DATA_DIR) + "/golden/" + file;
}

// The file written, and the text composed without a file, against each checked copy.
void ExpectEveryGoldenReport() {
  for (const GoldenReport& c : kGoldenReports) {
    SCOPED_TRACE(c.file);
    const std::optional<std::string> bytes = ReportOf(c);
    ASSERT_TRUE(bytes.has_value());
    const std::string golden = ReadBytes(GoldenPath(c.file));
    // Tells an absent or empty copy apart from a report that differs, which would otherwise look
    // the same in the output.
    ASSERT_FALSE(golden.empty()) << "missing " << GoldenPath(c.file);
    EXPECT_EQ(*bytes, golden);

    // ReportOf worked on its own copy of the design, so the text without a file needs a new design
    // and a run of its own.
    HotWaterDesign d = ExampleDesign(c.mediumKind, c.heaterKind, c.fuelIndex);
    const HotWaterWorking w = RunHotWaterCalculation(d, c.fuelIndex);
    const std::optional<std::string> text = ComposeCalculationReport(d, w, c.fuelIndex);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->find('\r'), std::string::npos) << "the text has plain \\n line ends";
    EXPECT_EQ(FileBytes(*text), golden);
  }
}

TEST(CalculationReportTest, WholeReportsMatchTheirCheckedCopies) { ExpectEveryGoldenReport(); }

// The report prints no warning: the run of each checked copy, judged by another fuel's ranges so
// that it carries design-rule notes, still writes the checked copy byte for byte.
TEST(CalculationReportTest, ARunsWarningsLeaveTheReportAsItIs) {
  for (const GoldenReport& c : kGoldenReports) {
    SCOPED_TRACE(c.file);
    HotWaterDesign d = ExampleDesign(c.mediumKind, c.heaterKind, c.fuelIndex);
    // Any fuel but the first is judged as fuel 0, and the first as fuel 4, so the run's fuel
    // always differs from the report's.
    const int otherFuel = c.fuelIndex == 0 ? 4 : 0;  // electricity's E 70-80, or coal's H
    const HotWaterWorking w = RunHotWaterCalculation(d, otherFuel);
    // Without a warning in the run the comparison below would prove nothing, so this is asserted
    // first.
    ASSERT_FALSE(w.warnings.empty());
    EXPECT_TRUE(w.warnings.front().IsDesignRule());
    ScratchFolder folder;
    CalculationReport report;
    ASSERT_TRUE(report.Open(folder.Path("r.txt")));
    // The report gets the copy's own fuel, not the one used for the run. Matching the copy
    // therefore also requires that the run's figures do not depend on its fuel index.
    ASSERT_TRUE(report.Write(d, w, c.fuelIndex));
    EXPECT_EQ(ReadBytes(folder.Path("r.txt")), ReadBytes(GoldenPath(c.file)));
  }
}

// Covers the written file and the composed text alike, since a decimal comma in either would break
// the match. The locale is required here: where it is not installed the test fails and is not
// skipped.
TEST(CalculationReportTest, WholeReportsDoNotDependOnTheLocale) {
  const LocaleGuard german("de_DE.UTF-8");
  ASSERT_TRUE(german.Active()) << "the locale de_DE.UTF-8 is not installed";
  ExpectEveryGoldenReport();
}

TEST(CalculationReportTest, KnownCasesGiveTheirLines) {
  struct LineCase {
    const char* name;
    int mediumKind;
    int heaterKind;
    std::vector<const char*> lines;
  };
  // The figures can be followed by hand. Heat is 4.19*1000*10*(60-10)/3600 = 581.944 kW. Coal is
  // 581944/(5810*50)*100 = 200.3 kg/h, the 100 being there because the efficiency is a percentage.
  // For hot water the end differences are 90-10 = 80 and 70-60 = 10, whose logarithmic mean 70/ln
  // 8 gives 33.7, and the circulation flow is 5.00 + 1.50 = 6.50 m3/h.
  const LineCase kCases[] = {
      {"steam, storage heater, coal",
       kSteam,
       kStorage,
       {"\tQ= 4.19*1000*10.000*(60.0-10.0)/3600\n", "\t = 581.944 kW\n",
        "\t蒸汽压力0.20 MPa   汽化潜热: 2164.1kJ/kg\n", "\tG=1.15*3600* 581.94/ 2164.1\n",
        "\t计算结果:Gr= 581944/( 5810.0*50.0)\n", "\t用煤 200.3 kg/h\n"}},
      {"hot water, instantaneous heater",
       kHotWater,
       kInstantaneous,
       {"\t采用高温热水作为热媒: \t进水温度：90.0  出水温度：70.0\n",
        "\tG=1.15*3600* 581.94/(4.19*20.0)\n", "\t =28750.00 L/h\n", "\t经计算Δt=33.7\n",
        "\t = 47.33 m2\n", "\tQx=3.6* 581.94*0.10/(4.19*10.0)=  5.00 m3/h\n",
        "\t Qf=0.15* 10.000=   1.50 m3/h\n", "(3)、水泵循环流量 =   6.50 m3/h\n"}},
  };
  for (const LineCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> bytes =
        ReportOf(ExampleDesign(c.mediumKind, c.heaterKind, 0), 0);
    ASSERT_TRUE(bytes.has_value());
    // Expected, not asserted, so one run names every line that is absent.
    for (const char* line : c.lines) EXPECT_TRUE(Contains(*bytes, line)) << "missing: " << line;
  }
}

TEST(CalculationReportTest, AValueWiderThanItsFieldIsPrintedWhole) {
  HotWaterDesign d = ExampleDesign(kSteam, kStorage, 0);
  // Five characters where the usual 60.0 takes four: the number must push the following text along
  // and not be cut.
  d.m_hotTemp = 100.0f;
  const std::optional<std::string> bytes = ReportOf(d, 0);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_TRUE(Contains(*bytes, "最大时用水量: 10.000 m3/h   热水温度:100.0度   冷水温度:10.0度\n"));
  EXPECT_TRUE(Contains(*bytes, "\tQ= 4.19*1000*10.000*(100.0-10.0)/3600\n"));
}

// A flow of zero makes heat, medium flow, area and fuel zero, while the temperature difference
// stays 98.5, as it does not depend on the flow. The blanks in the expected lines also pin the
// padding of short numbers, as in "  0.000".
TEST(CalculationReportTest, TheDefaultFlowOfZeroGivesACompleteReportOfZeros) {
  HotWaterDesign d = ExampleDesign(kSteam, kStorage, 0);
  d.m_maxHourlyFlow = 0.0f;
  const std::optional<std::string> bytes = ReportOf(d, 0);
  ASSERT_TRUE(bytes.has_value());
  for (const char* line :
       {"最大时用水量:  0.000 m3/h   热水温度:60.0度   冷水温度:10.0度\n", "\t =   0.000 kW\n",
        "\tG=1.15*3600*   0.00/ 2164.1\n", "\t =    0.00 kg/h\n", "\t经计算Δt=98.5\n",
        "\tF=1.15*      0/(0.70*600.0*98.5)\n", "\t =  0.00 m2\n",
        "\tQx=3.6*   0.00*0.10/(4.19*10.0)=  0.00 m3/h\n", "\t Qf=0.15*  0.000=   0.00 m3/h\n",
        "(3)、水泵循环流量 =   0.00 m3/h\n", "\t计算结果:Gr=      0/( 5810.0*50.0)\n",
        "\t用煤   0.0 kg/h\n"}) {
    EXPECT_TRUE(Contains(*bytes, line)) << "missing: " << line;
  }
}

// The sign bit of a NaN is the processor's choice (x86-64 sets it on 0/0, ARM64 does not); the
// report reads the same either way, while infinities keep their sign.
TEST(CalculationReportTest, EveryNaNPrintsAsNanAndInfinitiesKeepTheirSign) {
  const float quiet = std::numeric_limits<float>::quiet_NaN();
  // Sets the sign explicitly, so both kinds of NaN are tried on every processor.
  for (const float nan : {std::copysign(quiet, 1.0f), std::copysign(quiet, -1.0f)}) {
    SCOPED_TRACE(std::signbit(nan) ? "negative NaN" : "positive NaN");
    HotWaterDesign d = ExampleDesign(kHotWater, kInstantaneous, 0);
    // The NaN spreads to the temperature difference, the area and the medium flow but not to the
    // heat. The fuel line therefore divides a finite heat by the negative zero set next and gives
    // -inf, which shows both rules in one report.
    d.m_mediumInTemp = nan;
    d.m_calorificValue = -0.0f;
    const std::optional<std::string> bytes = ReportOf(d, 0);
    ASSERT_TRUE(bytes.has_value());
    for (const char* line : {"\t进水温度： nan", "\t经计算Δt= nan\n", "\t =   nan m2",
                             "\t =     nan L/h\n", "\t用煤  -inf kg/h\n"}) {
      EXPECT_TRUE(Contains(*bytes, line)) << "missing: " << line;
    }
    // Searches the whole report, so a signed NaN on a line not listed above is caught too.
    EXPECT_EQ(bytes->find("-nan"), std::string::npos);
  }
}

// The design keeps the example of fuel 0 with its calorific value and efficiency overwritten, and
// only the index changes. The number must stay 3771.2 for every fuel while the label and unit
// follow the catalogue.
TEST(CalculationReportTest, TheFuelLineFollowsTheSelectionWhileHAndEAreTyped) {
  const std::string kTypedNumbers = "\t计算结果:Gr= 581944/( 1234.5*12.5)\n";
  for (int fuelIndex = 0; fuelIndex < static_cast<int>(FuelCatalogue.size()); ++fuelIndex) {
    SCOPED_TRACE(fuelIndex);
    HotWaterDesign d = ExampleDesign(kSteam, kStorage, 0);
    d.m_calorificValue = 1234.5f;
    d.m_heaterEfficiency = 12.5f;
    const std::optional<std::string> bytes = ReportOf(d, fuelIndex);
    ASSERT_TRUE(bytes.has_value());
    const FuelEntry& fuel = FuelCatalogue[fuelIndex];
    // 581944.458 W / 1234.5 / 12.5 * 100 = 3771.2 of the fuel's unit
    const std::string lastLines =
        kTypedNumbers + "\t" + fuel.reportLabel + "3771.2" + fuel.reportUnit + "\n";
    const std::string expected = FileBytes(lastLines);
    // Guards the subtraction below, which is unsigned and would wrap to a huge offset if the
    // report were shorter than the expected ending.
    ASSERT_GE(bytes->size(), expected.size());
    EXPECT_EQ(bytes->substr(bytes->size() - expected.size()), expected);
  }
}

TEST(CalculationReportTest, TheFileHasCrLfLinesOnlyAndNoByteOrderMark) {
  for (const GoldenReport& c : kGoldenReports) {
    SCOPED_TRACE(c.file);
    const std::optional<std::string> bytes = ReportOf(c);
    ASSERT_TRUE(bytes.has_value());
    // A search backwards from position 0 can match only at the very start, so a byte-order mark
    // before the 63 dashes gives npos.
    EXPECT_EQ(bytes->rfind(std::string(63, '-') + "\r\n", 0), 0u)
        << "something before the first line";
    EXPECT_EQ(bytes->find("\r\n\r\n"), std::string::npos) << "an empty line";
    // Checking byte by byte works in GBK because the second byte of a character is 0x40 or higher
    // and can never look like CR or LF.
    for (size_t i = 0; i < bytes->size(); ++i) {
      if ((*bytes)[i] == '\n') {
        ASSERT_TRUE(i > 0 && (*bytes)[i - 1] == '\r') << "a bare LF at " << i;
      }
      if ((*bytes)[i] == '\r') {
        ASSERT_TRUE(i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') << "a bare CR at " << i;
      }
    }
    // The last line ends with the fuel's unit and one line end, with nothing after it.
    const std::string end = FileBytes(std::string(FuelCatalogue[c.fuelIndex].reportUnit) + "\n");
    EXPECT_EQ(bytes->substr(bytes->size() - end.size()), end);
  }
}

TEST(CalculationReportTest, AFailedReportIsReportedAndKeepsTheEarlierFile) {
  ScratchFolder folder;
  const std::string path = folder.Path("r.txt");
  const std::string kEarlier = "an earlier report\r\n";
  WriteBytes(path, kEarlier);

  struct FailureCase {
    const char* name;
    std::string target;
    int fuelIndex;
    std::string message;
  };
  // The first case opens normally and fails only in Write, the second fails already in Open. Since
  // the first targets the earlier report's own path, opening alone must not empty that file.
  std::vector<FailureCase> cases = {
      {"a fuel outside the catalogue", path, 5, "计算结果未能存盘。燃料序号5不在燃料表中。"},
      {"a file that did not open", folder.Path("missing/r.txt"), 0,
       "计算结果未能存盘。不能打开文件“" + folder.Path("missing/r.txt") + "”：" +
           MissingFolderReason()},
  };
  // Added only on a system that offers such a device; elsewhere the other two cases run alone.
  if (const std::optional<FullDevice> full = DeviceThatIsFull()) {
    cases.push_back({"a full device", full->path, 0,
                     "计算结果未能存盘。不能写入文件“" + full->path + "”：" + full->reason});
  }
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    HotWaterDesign d = ExampleDesign(kSteam, kStorage, 0);
    CalculationReport report;
    // The result is left unread on purpose of the second case: Write after a failed Open must
    // itself return false, and ErrorText must still give the reason the file did not open.
    report.Open(c.target);
    const HotWaterWorking w = RunHotWaterCalculation(d, c.fuelIndex);
    EXPECT_FALSE(report.Write(d, w, c.fuelIndex));
    EXPECT_EQ(report.ErrorText(), c.message);
    // The results are those of a run without a report.
    HotWaterDesign unreported = ExampleDesign(kSteam, kStorage, 0);
    // Uses fuel 0 even when the case ran with 5, so the equal results also show that the run's
    // figures do not depend on the fuel index.
    RunHotWaterCalculation(unreported, 0);
    EXPECT_EQ(d.m_fuelConsumption, unreported.m_fuelConsumption);
    EXPECT_EQ(d.m_circulationFlow, unreported.m_circulationFlow);
    EXPECT_EQ(ReadBytes(path), kEarlier);
    // The report object is still alive here, so a failed Write must already have removed any file
    // it made beside the target.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"r.txt"});
  }
}

// An index outside the fuel list gives no text at all, whichever run it follows.
TEST(CalculationReportTest, NoTextForAFuelOutsideTheCatalogue) {
  for (const GoldenReport& c : kGoldenReports) {
    SCOPED_TRACE(c.file);
    HotWaterDesign d = ExampleDesign(c.mediumKind, c.heaterKind, c.fuelIndex);
    const HotWaterWorking w = RunHotWaterCalculation(d, c.fuelIndex);
    // One below the list, the first index past its end, and one far beyond. The run before it used
    // a valid fuel, so only the index given to the report can be the cause of the empty result.
    for (int fuelIndex : {-1, static_cast<int>(FuelCatalogue.size()), 1000}) {
      SCOPED_TRACE(fuelIndex);
      EXPECT_FALSE(ComposeCalculationReport(d, w, fuelIndex).has_value());
    }
  }
}

}  // namespace
