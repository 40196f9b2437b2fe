// Tests of the project file's writing and reading: every input bit of both tools comes back,
// whatever the locale, and the file is saved whole through the trusted saver.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "platform/core/file_reader.h"
#include "project/file_keys.h"
#include "project/project_file.h"
#include "tests/support/locale_guard.h"
#include "tests/support/project_cases.h"
#include "tests/support/row_name.h"
#include "tests/support/scratch_folder.h"

namespace {

// Builds projects in memory, turns them into text with ProjectJson and back with ParseProjectJson,
// and compares the two; the tests on disk take the same path through SaveProjectFile and
// ReadProjectFile. RoundTrip carries the in-memory path for the tests that need it. A
// parameterised test takes hand-picked float and int edges from RoundTripCases, and a loop over
// random bit patterns covers the space between them. Fixed texts pin the file's shape, its version
// number, its optional entries and the freedom of key order. The tests share no state, so they can
// run in any order.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();
// The least positive float, 2^-149 or about 1.4e-45, with the bits 0x00000001. Writing that
// flushed subnormals to zero would lose it.
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

Project Of(std::vector<Calculation> calculations) {
  Project p;
  p.calculations = std::move(calculations);
  return p;
}

// A text that does not parse is a non-fatal failure here and gives back an empty project, so the
// caller goes on. Callers that index into the result therefore assert the number of calculations
// first.
Project RoundTrip(const Project& project) {
  ProjectReadError error;
  std::optional<Project> back = ParseProjectJson(ProjectJson(project), error);
  EXPECT_TRUE(back) << error.place << ": " << error.reason << "\n" << ProjectJson(project);
  return back.value_or(Project{});
}

struct RoundTripCase {
  std::string name;
  Calculation calculation;
};

// Every bound of the ranged fields, the float's extremes in the others, both zeros, every kind
// of NaN, and both selections of each pair.
std::vector<RoundTripCase> RoundTripCases() {
  std::vector<RoundTripCase> cases;
  // Eight combinations of the three selections. Fuels 0 and 4 are the ends of the fuel list; 2 and
  // 3 come with the two bounds cases below.
  for (int medium : {0, 1}) {
    for (int heater : {0, 1}) {
      for (int fuel : {0, 4}) {
        const std::string name = "hot water medium " + std::to_string(medium) + " heater " +
                                 std::to_string(heater) + " fuel " + std::to_string(fuel);
        cases.push_back({name, HotWaterCalculation(name, medium, heater, fuel)});
      }
    }
  }
  Calculation low = HotWaterCalculation("lower bounds", 1, 1, 2);
  // A reference into low, so the fields set through it change the calculation that is copied into
  // cases further down; a field set after that push_back would not be tested.
  HotWaterDesign& l = low.As<HotWaterInputs>().design;
  l.m_maxHourlyFlow = kMaxHourlyFlowRange.min;
  l.m_hotTemp = -0.0f;  // a bound of 0 takes -0 as the form does
  l.m_coldTemp = kColdTempRange.min;
  l.m_lossFactor = kLossFactorRange.min;
  l.m_scaleFactor = kScaleFactorRange.min;
  l.m_mediumOutTemp = kMediumOutTempRange.min;
  l.m_transferCoeff = -kMax;
  l.m_pipeLossPercent = -kTiny;
  l.m_pipeTempDrop = std::numeric_limits<float>::min();  // the least normal float
  l.m_extraFlowPercent = -kInf;
  l.m_mediumInTemp = FloatBits(0x7FC00000);      // the NaN a field's "nan" reads as
  l.m_steamPressure = FloatBits(0xFFC00000);     // "-nan"
  // Exponent bits all ones and the top mantissa bit clear. Arithmetic on such a value may set that
  // top bit, so it survives only if its bits are carried unchanged.
  l.m_heaterEfficiency = FloatBits(0x7F800001);  // a signalling NaN
  // Rounds to the least subnormal, the same value as kTiny, here reached from a decimal literal.
  l.m_calorificValue = 1e-45f;
  cases.push_back({"lower bounds and the float's extremes", low});
  Calculation high = HotWaterCalculation("upper bounds", 0, 1, 3);
  HotWaterDesign& h = high.As<HotWaterInputs>().design;
  h.m_maxHourlyFlow = kMaxHourlyFlowRange.max;
  h.m_hotTemp = kHotTempRange.max;
  h.m_coldTemp = kColdTempRange.max;
  h.m_lossFactor = kLossFactorRange.max;
  h.m_scaleFactor = kScaleFactorRange.max;
  h.m_mediumOutTemp = kMediumOutTempRange.max;
  h.m_transferCoeff = kMax;
  h.m_pipeLossPercent = kInf;
  h.m_pipeTempDrop = 16777217.0f;  // 2^24 + 1 rounds to 2^24
  h.m_extraFlowPercent = 1e10f;
  // Floats of this size are 8 apart, so the literal is held as 123456792, and that is the value
  // that must come back.
  h.m_mediumInTemp = 123456789.0f;
  h.m_steamPressure = 0.1f + 0.2f;
  // The next float above 1 is 1 + 2^-23, about 1.00000012. Written with six digits it would read
  // back as 1; nine significant digits are enough to tell any two floats apart.
  h.m_heaterEfficiency = std::nextafter(1.0f, 2.0f);
  // Equal to +0 by value, so only a comparison of bits notices a lost sign.
  h.m_calorificValue = -0.0f;
  cases.push_back({"upper bounds and long decimals", high});
  for (int mode : {0, 1}) {
    cases.push_back({"orifice mode " + std::to_string(mode), OrificeCalculation("plate", mode)});
  }
  // Mode 1, because the orifice diameter is an input of that mode; the head loss case below uses
  // mode 0 for the same reason.
  Calculation odd = OrificeCalculation("diameters outside the table", 1);
  // The least int has no positive counterpart, so reading its digits first and negating afterwards
  // would overflow.
  odd.As<OrificePlateDesign>().m_upstreamDN = std::numeric_limits<int>::min();
  odd.As<OrificePlateDesign>().m_downstreamDN = std::numeric_limits<int>::max();
  odd.As<OrificePlateDesign>().m_flow = -kTiny;
  // A NaN with the sign and every mantissa bit set, so that a payload cut short anywhere shows.
  odd.As<OrificePlateDesign>().m_orificeDiameter = FloatBits(0xFFFFFFFF);
  cases.push_back({"orifice diameters outside the table", odd});
  Calculation head = OrificeCalculation("head loss", 0);
  head.As<OrificePlateDesign>().m_headLoss = -kInf;
  head.As<OrificePlateDesign>().m_flow = FloatBits(0x00000001);
  cases.push_back({"orifice infinite head loss", head});
  return cases;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RoundTripCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class ProjectRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ProjectRoundTrip, KeepsEveryInputBit) {
  const Calculation& c = GetParam().calculation;
  const Project project = Of({c});
  const Project back = RoundTrip(project);
  ASSERT_EQ(back.calculations.size(), 1u);
  EXPECT_TRUE(SameInputs(back.calculations[0], c)) << ProjectJson(project);
  // Some cases hold NaN, which no plain float comparison finds equal to itself, so this also
  // demands that equality of projects treats a NaN input as equal to its own copy.
  EXPECT_EQ(back, project);
  // What is read is written again as it was: the text is the calculation's, nothing else.
  EXPECT_EQ(ProjectJson(back), ProjectJson(project));
}

// Each case becomes a test of its own, so one failure does not hide the others. GoogleTest
// requires the generated names to be unique, so a new case needs a name of its own.
INSTANTIATE_TEST_SUITE_P(BothToolsAndTheirEdges, ProjectRoundTrip,
                         testing::ValuesIn(RoundTripCases()), RowName<RoundTripCase>);

// The seed is fixed and the standard fixes the sequence of mt19937, so a failure repeats on every
// run and platform. All calculations go into one project, which is written and parsed once.
TEST(ProjectFile, KeepsAnyBitsOfAnUnrangedField) {
  std::mt19937 random(27);
  std::vector<Calculation> calculations;
  for (int i = 0; i < 20000; ++i) {
    Calculation c = HotWaterCalculation("random", 0, 0, 0);
    // Any of the 2^32 patterns. Only 1 in 256 has all exponent bits set, so about 78 of the 20000
    // values are infinities or NaNs.
    c.As<HotWaterInputs>().design.m_transferCoeff = FloatBits(static_cast<std::uint32_t>(random()));
    // The mask clears the sign and all but the lowest exponent bit. The exponent field is then 0
    // or 1, so about half the values are subnormal and the rest lie from 2^-126 to just below
    // 2^-125, which unmasked patterns would seldom reach.
    c.As<HotWaterInputs>().design.m_steamPressure =
        FloatBits(static_cast<std::uint32_t>(random()) & 0x00FFFFFF);
    calculations.push_back(c);
  }
  const Project project = Of(calculations);
  const Project back = RoundTrip(project);
  ASSERT_EQ(back.calculations.size(), calculations.size());
  for (std::size_t i = 0; i < calculations.size(); ++i) {
    // Stops at the first difference instead of printing thousands, and gives both bit patterns as
    // decimal integers, since a NaN's printed value would not identify it.
    ASSERT_TRUE(SameInputs(back.calculations[i], calculations[i]))
        << std::bit_cast<std::uint32_t>(calculations[i].As<HotWaterInputs>().design.m_transferCoeff)
        << " "
        << std::bit_cast<std::uint32_t>(
               calculations[i].As<HotWaterInputs>().design.m_steamPressure);
  }
}

TEST(ProjectFile, KeepsTheInformationNamesNotesAndOrder) {
  const Project project = DormitoryProject();
  const Project back = RoundTrip(project);
  EXPECT_EQ(back.info, project.info);
  ASSERT_EQ(back.calculations.size(), project.calculations.size());
  for (std::size_t i = 0; i < back.calculations.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(back.calculations[i].name, project.calculations[i].name);
    // The index of the alternative held tells which tool the inputs belong to, so a calculation
    // read back as another tool's fails here.
    EXPECT_EQ(back.calculations[i].inputs.index(), project.calculations[i].inputs.index());
    EXPECT_EQ(back.calculations[i].note, project.calculations[i].note);
  }
  Project controls;
  // JSON demands escapes for the two control characters, the quote and the backslash, while the
  // slash and 0x7F may stand as they are. All six must come back whichever way they are written.
  controls.info.projectName = std::string("\x01\x1f\"\\/\x7f", 6);
  EXPECT_EQ(RoundTrip(controls).info, controls.info);
  EXPECT_EQ(RoundTrip(Project{}), Project{});
}

TEST(ProjectFile, WritesTheDocumentedShape) {
  Project project;
  project.info.projectName = "宿舍";
  project.calculations = {OrificeCalculation("孔板", 0)};
  // The sign of zero has to show in the text as -0.0. The NaN set next has no JSON number, so it
  // is expected as a string that carries its eight hex digits.
  project.calculations[0].As<OrificePlateDesign>().m_flow = -0.0f;
  project.calculations[0].As<OrificePlateDesign>().m_headLoss = FloatBits(0xFFC00000);
  // Mode 0 writes the head loss and no orifice diameter. Keys, their order, indentation and the
  // final line end are all part of the comparison, so any change of layout has to be made here
  // too.
  EXPECT_EQ(ProjectJson(project),
            "{\n"
            "  \"format\": \"tavo-project\",\n"
            "  \"version\": 1,\n"
            "  \"project\": {\n"
            "    \"projectName\": \"宿舍\",\n"
            "    \"projectNumber\": \"\",\n"
            "    \"subItem\": \"\",\n"
            "    \"designInstitute\": \"\",\n"
            "    \"calculatedBy\": \"\",\n"
            "    \"checkedBy\": \"\",\n"
            "    \"approvedBy\": \"\",\n"
            "    \"date\": \"\"\n"
            "  },\n"
            "  \"calculations\": [\n"
            "    {\n"
            "      \"name\": \"孔板\",\n"
            "      \"tool\": \"orifice\",\n"
            "      \"note\": \"\",\n"
            "      \"inputs\": {\n"
            "        \"solveFor\": 0,\n"
            "        \"headLoss\": \"nan:ffc00000\",\n"
            "        \"upstreamDN\": 150,\n"
            "        \"downstreamDN\": 150,\n"
            "        \"flow\": -0.0\n"
            "      }\n"
            "    }\n"
            "  ]\n"
            "}\n");
}

TEST(ProjectFile, WritesTheLaterEntriesOnlyWhenTheyHoldTextAndReadsThemBack) {
  Project project = DormitoryProject();
  const std::string first = ProjectJson(project);
  EXPECT_EQ(first.find("designStage"), std::string::npos) << "as the first version wrote it";
  project.info.designStage = "施工图";
  project.info.authorizedBy = "赵六";
  project.info.projectLeader = "钱七";
  project.info.disciplineLeader = "孙八";
  project.info.bookNumber = "JS-2027-014-01";
  project.info.revision = "A";
  const std::string later = ProjectJson(project);
  // The match runs across the line break, which fixes designStage as the entry directly after date
  // at the same indentation.
  EXPECT_NE(later.find("\"date\": \"2027-01-02\",\n    \"designStage\": \"施工图\""),
            std::string::npos)
      << later;
  EXPECT_EQ(RoundTrip(project).info, project.info);
  // Emptying one entry drops its key altogether, although the other later entries still hold text.
  project.info.revision.clear();
  EXPECT_EQ(ProjectJson(project).find("revision"), std::string::npos);
}

// A project the first version can hold is written as that version, so that every earlier tavo
// opens it; one with what only the second has says so, and an earlier tavo refuses it as a newer
// file's.
TEST(ProjectFile, WritesTheFirstVersionUnlessTheProjectNeedsTheSecond) {
  // The change is a plain function pointer, so the lambdas in the table may not capture anything.
  // Each is applied to a fresh DormitoryProject, and no change carries over to the next case.
  struct Case {
    const char* name;
    void (*change)(Project&);
    int version;
  };
  const Case cases[] = {
      {"the first version's project", [](Project&) {}, 1},
      {"a later cover entry", [](Project& p) { p.info.revision = "A"; }, 2},
      {"a later cover entry left empty", [](Project& p) { p.info.revision.clear(); }, 1},
      {"a calculation of the design hourly demand",
       [](Project& p) {
         Calculation demand;
         demand.name = "qrh";
         demand.inputs = HotWaterDemand{};
         ApplyOpeningValues(demand.As<HotWaterDemand>());
         p.calculations.push_back(demand);
       },
       2},
      {"a calculation's identifier", [](Project& p) { p.calculations[0].id = 1; }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Project project = DormitoryProject();
    c.change(project);
    EXPECT_EQ(ProjectFileVersion(project), c.version);
    const std::string text = ProjectJson(project);
    // The comma closes the number, so a version 1 cannot be matched by one that merely begins with
    // 1.
    EXPECT_NE(text.find("\"version\": " + std::to_string(c.version) + ","), std::string::npos);
    EXPECT_EQ(RoundTrip(project), project);
  }
}

TEST(ProjectFile, IsTheSameTextInEveryLocale) {
  // Composed before the locale changes, to serve as the reference. German writes a decimal comma,
  // which would turn 0.5 into 0,5 and break the JSON.
  const std::string c = ProjectJson(DormitoryProject());
  LocaleGuard german("de_DE.UTF-8");
  if (!german.Active()) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  EXPECT_EQ(ProjectJson(DormitoryProject()), c);
  EXPECT_EQ(RoundTrip(DormitoryProject()), DormitoryProject());
  ProjectReadError error;
  // The reading side alone: text from before the switch must still parse while the German locale
  // is active.
  EXPECT_TRUE(ParseProjectJson(c, error)) << error.place << ": " << error.reason;
}

// The inputs stand before the tool that says how to read them, and format and version come last,
// so the reader cannot depend on meeting any key first. The note and all project entries but the
// date are left out and have to read as empty.
TEST(ProjectFile, ReadsKeysInAnyOrderAndTheOptionalOnesMissing) {
  const std::string text =
      R"({"calculations":[{"inputs":{"flow":25,"downstreamDN":100,"upstreamDN":150,)"
      R"("orificeDiameter":58.050316,"solveFor":1},"tool":"orifice","name":"x"}],)"
      R"("project":{"date":"2027"},"version":1,"format":"tavo-project"})";
  ProjectReadError error;
  const std::optional<Project> project = ParseProjectJson(text, error);
  ASSERT_TRUE(project) << error.place << ": " << error.reason;
  EXPECT_EQ(project->info.date, "2027");
  ASSERT_EQ(project->calculations.size(), 1u);
  const OrificePlateDesign& d = project->calculations[0].As<OrificePlateDesign>();
  EXPECT_EQ(d.m_solveFor, 1);
  EXPECT_EQ(d.m_downstreamDN, 100);
  // Compared exactly: the decimal in the text must round to the same float as the literal.
  EXPECT_EQ(d.m_orificeDiameter, 58.050316f);
  EXPECT_EQ(project->calculations[0].note, "");

  // As an editor on Windows may leave it: a byte-order mark and CR LF line ends.
  std::string edited = "\xEF\xBB\xBF";
  // JSON strings cannot hold a raw line feed, so this changes only the ends of lines and no text
  // inside an entry.
  for (const char c : ProjectJson(DormitoryProject()))
    edited += c == '\n' ? "\r\n" : std::string(1, c);
  const std::optional<Project> windows = ParseProjectJson(edited, error);
  ASSERT_TRUE(windows) << error.place << ": " << error.reason;
  EXPECT_EQ(*windows, DormitoryProject());
}

// What tavo writes it reads: a project whose file would pass the reader's bound is refused
// before anything is written, saying why, and an earlier file keeps its bytes; one at the bound
// is written and read back.
TEST(ProjectFile, SavesNothingTheReaderWouldRefuse) {
  ScratchFolder folder;
  const std::string path = folder.Path("大.tavo");
  WriteBytes(path, "earlier");
  Project project;
  const Calculation one = DormitoryProject().calculations.front();
  // What one more calculation adds to the text, with its separator: the difference between a
  // project of two and a project of one.
  const std::size_t each = ProjectJson(Project{{}, {one, one}}).size() -
                           ProjectJson(Project{{}, {one}}).size();
  // Starts just past the bound, because composing a text of this size for every calculation added
  // would be slow. With a bound of 100 and 30 bytes each, 100 / 30 + 1 gives 4, and 4 * 30 is 120.
  project.calculations.assign(kMaxReadBytes / each + 1, one);
  while (ProjectJson(project).size() <= kMaxReadBytes) project.calculations.push_back(one);
  const std::string tooLarge = ProjectJson(project);
  std::string message;
  EXPECT_FALSE(SaveProjectFile(path, project, message));
  EXPECT_EQ(message, "不能保存工程文件“" + path + "”：它将有" + std::to_string(tooLarge.size()) +
                         "字节，大于tavo能打开的16 MiB；请把计算分到几个工程中");
  // The refusal must come before the target is touched, and the folder must hold no file besides
  // it.
  EXPECT_EQ(ReadBytes(path), "earlier");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"大.tavo"});

  // The largest that fits: a calculation fewer, or as many fewer as the file's head takes.
  while (ProjectJson(project).size() > kMaxReadBytes) project.calculations.pop_back();
  // The text now fits and falls short of the bound by less than one calculation. This save
  // replaces the earlier bytes at the same path.
  ASSERT_TRUE(SaveProjectFile(path, project, message)) << message;
  const std::optional<Project> back = ReadProjectFile(path, message);
  ASSERT_TRUE(back) << message;
  EXPECT_EQ(back->calculations.size(), project.calculations.size());
}

TEST(ProjectFile, SavesWholeAndReadsBack) {
  ScratchFolder folder;
  const std::string path = folder.Path("宿舍.tavo");
  std::string message;
  ASSERT_TRUE(SaveProjectFile(path, DormitoryProject(), message)) << message;
  // Compares raw bytes, so a byte-order mark or a translated line end added on the way to disk
  // would fail.
  EXPECT_EQ(ReadBytes(path), ProjectJson(DormitoryProject()));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"宿舍.tavo"});
  const std::optional<Project> back = ReadProjectFile(path, message);
  ASSERT_TRUE(back) << message;
  EXPECT_EQ(*back, DormitoryProject());

  // A place where no file can be made: the message names it, and nothing is left.
  const std::string folderPath = folder.Path("");
  // The target is the scratch folder itself, which cannot be replaced by a file; the next target
  // lies in a folder that does not exist. Both messages must name the path asked for.
  EXPECT_FALSE(SaveProjectFile(folderPath, DormitoryProject(), message));
  EXPECT_NE(message.find(folderPath), std::string::npos) << message;
  EXPECT_FALSE(SaveProjectFile(folder.Path("missing/a.tavo"), Project{}, message));
  EXPECT_NE(message.find("missing/a.tavo"), std::string::npos) << message;
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"宿舍.tavo"});
}

}  // namespace
