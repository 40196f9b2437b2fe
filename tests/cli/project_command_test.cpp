// Tests of tavo-calc project and --save-project: a project's calculations give the single runs'
// numbers and report bytes, a refused file prints nothing, and a batch becomes a project.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/hot_water_command.h"
#include "cli/orifice_command.h"
#include "cli/tavo_calc.h"
#include "project/project_file.h"
#include "tests/cli/tavo_calc_call.h"
#include "tests/support/project_cases.h"
#include "tests/support/scratch_folder.h"

namespace {

// The options that give a single run the calculation's inputs, each as its option writes it.
template <class Request>
std::vector<std::string> OptionsOf(std::span<const Field<Request>> fields, const Request& r) {
  // Only fields with the Input role become options; the others are skipped, as a single run is
  // given inputs alone.
  std::vector<std::string> args;
  for (const Field<Request>& field : fields) {
    if (field.role == FieldRole::Input) {
      // Name and value are joined into one argument, so a value that is empty or starts with a
      // dash cannot be read as a separate word.
      args.push_back(std::string(field.option.name) + "=" + FieldText(field, r));
    }
  }
  return args;
}

// Builds the command line whose output the project's is compared with. The subcommand goes in
// front of the options, and callers append --json or --report themselves. Whatever is not an
// orifice plate takes the hot-water branch, so a further kind of calculation would need its own
// branch here.
std::vector<std::string> SingleRun(const Calculation& c) {
  if (std::holds_alternative<OrificePlateDesign>(c.inputs)) {
    std::vector<std::string> args = OptionsOf(OrificeFields(), OrificeRequestOf(c));
    args.insert(args.begin(), "orifice");
    return args;
  }
  std::vector<std::string> args = OptionsOf(HotWaterFields(), HotWaterRequestOf(c));
  args.insert(args.begin(), "hotwater");
  return args;
}

class ProjectCommand : public testing::Test {
protected:
  // A failed ASSERT here makes gtest skip the test's body, so no test runs on a project that was
  // not saved. Each test has its own fixture object, so one that overwrites m_file does not
  // disturb the next.
  void SetUp() override {
    std::string message;
    ASSERT_TRUE(SaveProjectFile(m_file, DormitoryProject(), message)) << message;
  }

  // Must stay declared before m_file: members are initialised in order of declaration, and
  // m_file's initialiser calls m_folder.Path.
  ScratchFolder m_folder;
  const std::string m_file = m_folder.Path("宿舍.tavo");
};

// The expected output is put together from single runs instead of being written out, so the two
// commands are held to each other. Only the name, the tool and the headings are the project's own.
TEST_F(ProjectCommand, GivesEachCalculationsSingleRunUnderItsName) {
  const std::vector<Calculation>& calculations = DormitoryProject().calculations;
  const CommandOutput json = Call({"project", m_file, "--json"});
  EXPECT_EQ(json.status, kStatusFailed);  // the last one's D1 65 is not in the table
  const std::vector<std::string> lines = Lines(json.out);
  // The output has one JSON line for each calculation, failed ones included. This is an ASSERT
  // because the loop indexes lines by calculation.
  ASSERT_EQ(lines.size(), calculations.size());
  std::string readable;
  for (std::size_t i = 0; i < calculations.size(); ++i) {
    const Calculation& c = calculations[i];
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = SingleRun(c);
    const CommandOutput single = Call(args);
    args.push_back("--json");
    const CommandOutput singleJson = Call(args);
    // Stops on an empty output, for which substr(1, ...) below would throw.
    ASSERT_FALSE(singleJson.out.empty()) << singleJson.err;
    const std::string tool = std::holds_alternative<OrificePlateDesign>(c.inputs) ? "orifice" : "hotwater";
    // The single run's object is joined on after name and tool. Taking size - 2 characters from
    // index 1 drops its opening brace and the final newline: from {"a":1} with its newline, 8
    // characters, the 6 of "a":1} remain. The second name holds quotes and a backslash, so its
    // escaped form is spelled out here.
    EXPECT_EQ(lines[i], "{\"name\":\"" +
                            (i == 1 ? std::string("2#楼 \\\"高区\\\"\\\\热水") : c.name) +
                            "\",\"tool\":\"" + tool + "\"," +
                            singleJson.out.substr(1, singleJson.out.size() - 2));
    // Headings count from 1, and a blank line separates calculations but does not precede the
    // first. A failed orifice run has no readable output, so it adds its heading alone.
    readable +=
        (i == 0 ? "" : "\n") + ("第" + std::to_string(i + 1) + "项：" + c.name + "\n") + single.out;
    // Its messages, each after the project's prefix in place of the tool's.
    for (const std::string& message : Lines(single.err)) {
      // Cuts the single run's prefix at the first colon and space; what follows, including any
      // "warning: ", must appear unbroken in the project's messages.
      EXPECT_NE(json.err.find(message.substr(message.find(": ") + 2)), std::string::npos)
          << message;
    }
  }
  const CommandOutput plain = Call({"project", m_file});
  EXPECT_EQ(plain.out, readable);
  EXPECT_EQ(plain.err, json.err);
  // Messages give the calculation's index in the file, from 0, whereas the readable headings count
  // from 1: calculations[6] here is the seventh heading.
  EXPECT_NE(plain.err.find("tavo-calc project: calculations[6] D1 65: not in the table: "
                           "D1不是有效的公称直径!"),
            std::string::npos)
      << plain.err;
}

TEST_F(ProjectCommand, WritesTheSingleRunsReportBytesNamedAfterTheCalculations) {
  const CommandOutput run = Call({"project", m_file, "--report-dir", m_folder.Path("")});
  EXPECT_EQ(run.status, kStatusFailed);
  const std::vector<Calculation>& calculations = DormitoryProject().calculations;
  // Characters unfit for a file name become underscores one for one: the opening quote gives one,
  // and the closing quote with the backslash after it gives two.
  const std::string names[] = {"1#楼 热水系统.txt", "2#楼 _高区__热水.txt", "3#楼.txt"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    std::vector<std::string> args = SingleRun(calculations[i]);
    args.push_back("--report=" + m_folder.Path("single.txt"));
    ASSERT_EQ(Call(args).status, kStatusDone);
    // single.txt is overwritten on each pass, so it always holds the report of the calculation
    // being compared.
    EXPECT_EQ(ReadBytes(m_folder.Path(names[i])), ReadBytes(m_folder.Path("single.txt")));
  }
  // The project's remaining calculations add no file to the folder.
  EXPECT_EQ(m_folder.Entries().size(), 5u);  // the project, three reports and the single one

  // A --report-dir that is a file is a bad command, refused before any result is printed.
  const CommandOutput notFolder = Call({"project", m_file, "--report-dir", m_file});
  EXPECT_EQ(notFolder.status, kStatusBadCommand);
  EXPECT_EQ(notFolder.out, "");
}

TEST_F(ProjectCommand, RefusesADamagedFileBeforeAnything) {
  std::string text = ReadBytes(m_file);
  // The 14 characters replaced are the quoted key, colon, space and 10, so the search relies on
  // the saved file's spacing. It finds the first match, hence calculations[0] in the message, and
  // 60 lies outside the 0 to 50 allowed.
  text.replace(text.find("\"coldTemp\": 10"), 14, "\"coldTemp\": 60");
  const std::string damaged = m_folder.Path("damaged.tavo");
  WriteBytes(damaged, text);
  for (const std::string& option : {std::string("--json"), "--report-dir=" + m_folder.Path("")}) {
    const CommandOutput run = Call({"project", damaged, option});
    EXPECT_EQ(run.status, kStatusFailed);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tavo-calc project: 不能打开工程文件“" + damaged +
                           "”：calculations[0].inputs.coldTemp：60 超出范围：应从0到50\n");
  }
  // Neither run left a report behind, although one was given this folder for them.
  EXPECT_EQ(m_folder.Entries(), (std::vector<std::string>{"damaged.tavo", "宿舍.tavo"}));
  // The command takes exactly one project file: none, two, or an option of another command is a
  // bad command line.
  EXPECT_EQ(Call({"project"}).status, kStatusBadCommand);
  EXPECT_EQ(Call({"project", m_file, "--batch=x"}).status, kStatusBadCommand);
  EXPECT_EQ(Call({"project", m_file, m_file}).status, kStatusBadCommand);
}

// The exit status is a failure when any calculation failed, wherever it stands, and success
// only when none did; a report without a name of its own is numbered by its calculation's place
// from 1.
TEST_F(ProjectCommand, FailsWhenAnyCalculationFailsAndNumbersReportsFromOne) {
  const std::vector<Calculation>& dormitory = DormitoryProject().calculations;
  const Calculation& failing = dormitory.back();  // D1 65 is not in the table
  const struct {
    const char* name;
    std::vector<Calculation> calculations;
    int status;
  } kProjects[] = {
      {"the first fails", {failing, dormitory[0], dormitory[3]}, kStatusFailed},
      {"one in the middle fails", {dormitory[0], failing, dormitory[3]}, kStatusFailed},
      {"the last fails", {dormitory[0], dormitory[3], failing}, kStatusFailed},
      {"none fails", {dormitory[0], dormitory[3]}, kStatusDone},
  };
  for (const auto& p : kProjects) {
    SCOPED_TRACE(p.name);
    Project project;
    project.calculations = p.calculations;
    std::string message;
    ASSERT_TRUE(SaveProjectFile(m_file, project, message)) << message;
    EXPECT_EQ(Call({"project", m_file}).status, p.status);
    EXPECT_EQ(Call({"project", m_file, "--json"}).status, p.status);
  }

  Project unnamed;
  // Empty names leave the reports to be called by place: row-1 and row-2, with no row-0.
  unnamed.calculations = {HotWaterCalculation("", 0, 0, 0), HotWaterCalculation("", 1, 1, 3)};
  std::string message;
  ASSERT_TRUE(SaveProjectFile(m_file, unnamed, message)) << message;
  const std::string reports = m_folder.Path("reports");
  std::filesystem::create_directory(FileSystemPath(reports));
  EXPECT_EQ(Call({"project", m_file, "--report-dir", reports}).status, kStatusDone);
  EXPECT_TRUE(std::filesystem::exists(FileSystemPath(reports + "/row-1.txt")));
  EXPECT_TRUE(std::filesystem::exists(FileSystemPath(reports + "/row-2.txt")));
  EXPECT_FALSE(std::filesystem::exists(FileSystemPath(reports + "/row-0.txt")));
}

TEST(SaveProject, KeepsEachGoodRowOfABatchAsACalculation) {
  ScratchFolder folder;
  const std::string table = folder.Path("cases.csv");
  // The middle row is refused for its flow of 2000. The others are kept, and the last one's
  // 23.456789 and 1e-45 must read back from the project as the same numbers the batch used.
  WriteBytes(table,
             "name,max-hourly-flow,medium,heater,fuel,calorific-value\n"
             "1#楼,10,steam,storage,0,\n"
             "out of range,2000,steam,storage,0,\n"
             "2#楼,23.456789,hot-water,instantaneous,3,1e-45\n");
  const std::string saved = folder.Path("batch.tavo");
  // The cold temperature is given beside the table, not in it, so it applies to every row and has
  // to be saved with each calculation.
  const CommandOutput batch =
      Call({"hotwater", "--batch", table, "--json", "--cold-temp=8", "--save-project", saved});
  EXPECT_EQ(batch.status, kStatusFailed);  // the row out of range
  const CommandOutput project = Call({"project", saved, "--json"});
  // The batch failed through its bad row, but that row is not in the project, so running the
  // project succeeds.
  EXPECT_EQ(project.status, kStatusDone);
  const std::vector<std::string> batchLines = Lines(batch.out);
  const std::vector<std::string> projectLines = Lines(project.out);
  ASSERT_EQ(batchLines.size(), 3u);
  ASSERT_EQ(projectLines.size(), 2u);
  // The same members after the name: the batch's row number, the project's tool.
  for (const auto& [b, p] : {std::pair{0, 0}, std::pair{2, 1}}) {
    const std::string& batchLine = batchLines[static_cast<std::size_t>(b)];
    const std::string& projectLine = projectLines[static_cast<std::size_t>(p)];
    EXPECT_EQ(projectLine.substr(projectLine.find("\"inputs\"")),
              batchLine.substr(batchLine.find("\"inputs\"")));
    // The comma after the 8 keeps a longer number such as 80 from matching.
    EXPECT_NE(projectLine.find("\"coldTemp\":8,"), std::string::npos);
  }
  std::string message;
  const std::optional<Project> read = ReadProjectFile(saved, message);
  ASSERT_TRUE(read) << message;
  EXPECT_EQ(read->calculations[0].name, "1#楼");
  EXPECT_EQ(read->calculations[1].name, "2#楼");

  const CommandOutput orifice = Call({"orifice", "--batch", table, "--save-project", saved});
  EXPECT_EQ(orifice.status, kStatusBadCommand);  // the hot-water columns: nothing is saved
  // The project saved earlier is still there with its 2 calculations; a refused batch does not
  // touch it.
  EXPECT_EQ(ReadProjectFile(saved, message)->calculations.size(), 2u);
  const CommandOutput folderTarget =
      Call({"hotwater", "--batch", table, "--save-project", folder.Path("")});
  // A target that cannot be opened is a failed run, not a bad command line, unlike --save-project
  // without --batch below.
  EXPECT_EQ(folderTarget.status, kStatusFailed);
  EXPECT_NE(folderTarget.err.find("tavo-calc hotwater: 不能打开文件"), std::string::npos)
      << folderTarget.err;
  EXPECT_EQ(Call({"hotwater", "--save-project", saved}).status, kStatusBadCommand);
}

// No output replaces the file its run reads, by whichever name it is reached: --save-project
// onto the --batch table (by its name, a hard link, a symlink) is refused before anything is
// written, and a report named as the table or the project in the --report-dir folder is refused
// while the other reports are written.
TEST(SaveProject, NoOutputReplacesTheRunsInput) {
  ScratchFolder folder;
  const std::string table = folder.Path("a.txt");
  const std::string kTable =
      "name,max-hourly-flow,medium,heater,fuel,calorific-value\n"
      "a,10,steam,storage,0,\n"
      "b,12,steam,storage,0,\n";
  WriteBytes(table, kTable);
  // A hard link is a second name for the same file, so comparing paths as text would not recognise
  // it as the table.
  std::filesystem::create_hard_link(FileSystemPath(table), FileSystemPath(folder.Path("linked.csv")));
  // Where the system lets no user make symlinks, that case is left out.
  std::error_code noSymlinks;
  // The link's target is relative and resolves in the link's own folder. The overload with an
  // error code reports a refusal instead of throwing.
  std::filesystem::create_symlink("a.txt", FileSystemPath(folder.Path("symlink.csv")), noSymlinks);
  for (const char* name : {"a.txt", "linked.csv", "symlink.csv"}) {
    SCOPED_TRACE(name);
    if (noSymlinks && std::string(name) == "symlink.csv") continue;
    const CommandOutput run =
        Call({"hotwater", "--batch", table, "--save-project", folder.Path(name)});
    EXPECT_EQ(run.status, kStatusBadCommand);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tavo-calc hotwater: --save-project: \"" + folder.Path(name) +
                           "\" is the table given to --batch, which the project would replace; "
                           "name another file\n");
    EXPECT_EQ(ReadBytes(table), kTable);
  }

  // The rows are named a and b, so their reports would be a.txt, which is the table itself, and
  // b.txt. The first is refused under its row number and the second still gets written.
  const CommandOutput reports = Call({"hotwater", "--batch", table, "--report-dir", folder.Path("")});
  EXPECT_EQ(reports.status, kStatusFailed);
  EXPECT_NE(reports.err.find("row 1: 计算结果未能存盘。不能打开文件“" + folder.Path("") +
                            "/a.txt”：这是计算读取的输入文件"),
            std::string::npos)
      << reports.err;
  EXPECT_EQ(ReadBytes(table), kTable);
  EXPECT_FALSE(ReadBytes(folder.Path("b.txt")).empty());

  // Named exactly as the report of the project's first calculation, so that report would land on
  // the project file.
  const std::string project = folder.Path("1#楼 热水系统.txt");
  std::string message;
  ASSERT_TRUE(SaveProjectFile(project, DormitoryProject(), message)) << message;
  const std::string before = ReadBytes(project);
  const CommandOutput fromProject = Call({"project", project, "--report-dir", folder.Path("")});
  EXPECT_EQ(fromProject.status, kStatusFailed);
  // The status alone would not show the refusal, since this project's last calculation fails in
  // any case; the message does.
  EXPECT_NE(fromProject.err.find("这是计算读取的输入文件"), std::string::npos) << fromProject.err;
  EXPECT_EQ(ReadBytes(project), before);
  EXPECT_FALSE(ReadBytes(folder.Path("3#楼.txt")).empty());
}

}  // namespace
