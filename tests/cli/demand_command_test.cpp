// tavo-calc hotwater-demand: the worked example in both outputs, the refusals with their exit
// status, the batch with its columns and --save-project, and a project that runs it.
#include "cli/demand_command.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "project/calculation_links.h"
#include "project/project_file.h"
#include "tests/cli/json_text.h"
#include "tests/cli/tavo_calc_call.h"
#include "tests/support/scratch_folder.h"

namespace {

// Most tests start from this command line. It leaves out the hours, both temperatures, the density
// and the loss factor, so those take the opening values that the readable output below shows: 24
// h, 60 and 10 degrees, a density from the table, and 1.1.
const std::vector<std::string> kExample = {"hotwater-demand", "--users", "500", "--quota", "80",
                                           "--hourly-factor", "3.5"};

// Takes args by value, so kExample itself stays unchanged, and puts the further options after
// those already there.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Binary mode keeps each "\n" as one byte on every platform. The temporary stream closes at the
// end of the statement, so the whole text is in the file before a command reads it.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(FileSystemPath(path), std::ios::binary) << text;
}

TEST(DemandCommand, WorkedExampleReadable) {
  const CommandOutput run = Call(kExample);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The whole text is compared, so a changed label, unit or line order fails here. The flow is
  // 500·80·3.5 / 24 = 5833.33 L/h, and the printed 5833.3335 is the shortest text of the nearest
  // float.
  EXPECT_EQ(run.out,
            "设计小时热水量计算\n"
            "用水计算单位数m: 500\n"
            "热水用水定额qr: 80 L/(人·d)\n"
            "小时变化系数Kh: 3.5\n"
            "每日使用时间T: 24 h\n"
            "热水温度tr: 60 度\n"
            "冷水温度tl: 10 度\n"
            "热水密度取值: 按热水温度tr查表\n"
            "热水密度ρr: 0.9832 kg/L\n"
            "热损失系数Cγ: 1.1\n"
            "设计小时热水量qrh: 5833.3335 L/h\n"
            "设计小时热水量qrh: 5.8333335 m3/h\n"
            "设计小时耗热量Qh: 1320761.4 kJ/h\n"
            "设计小时耗热量Qh: 366.87817 kW\n");
}

TEST(DemandCommand, JsonHoldsTheInputsAsUsedAndTheResults) {
  // Gives --density in its joined form and --hours as two arguments. With 20 hours the flow is
  // 500·80·3.5 / 20 = 7000 L/h.
  const CommandOutput run = Call(With(kExample, {"--json", "--density=0.98", "--hours", "20"}));
  ASSERT_EQ(run.status, 0) << run.err;
  // A density on the command line sets densityGiven to 1, and the 0.98 is then used in place of
  // the table's 0.9832.
  EXPECT_EQ(JsonText(run.out, "inputs", "densityGiven"), "1");
  EXPECT_EQ(JsonText(run.out, "inputs", "density"), "0.98");
  EXPECT_EQ(JsonText(run.out, "", "outcome"), "\"Calculated\"");
  EXPECT_EQ(JsonText(run.out, "results", "designHourlyFlow"), "7000");
  // 7000·4.187·50·0.98·1.1 kJ/h ÷ 3600, each stored result read back as a float
  EXPECT_EQ(JsonText(run.out, "results", "designHourlyHeat"), "438.82086");
  EXPECT_NE(run.out.find("\"warnings\":[]"), std::string::npos);
}

TEST(DemandCommand, DesignNotesGoToStandardErrorAndTheJson) {
  const CommandOutput run = Call(With(kExample, {"--json", "--loss-factor", "1.2"}));
  // A design note is no failure: 1.2 lies above the recommended 1.1 to 1.15, yet the run
  // calculates and exits with 0.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "tavo-calc hotwater-demand: warning: 热损失系数Cγ为1.2，超出GB "
            "50015-2019第6.4.1条的1.1～1.15\n");
  EXPECT_NE(run.out.find("\"kind\":\"OutsideRecommendedRange\",\"category\":\"designRule\","
                         "\"quantity\":\"lossFactor\""),
            std::string::npos)
      << run.out;
}

TEST(DemandCommand, RefusedInputIsTheCalculationsFailureNamingTheField) {
  struct Case {
    std::vector<std::string> more;
    const char* message;
  };
  // Each row breaks one rule on top of the worked example. The cold temperature of 60 equals the
  // opening hot temperature, so equality is refused too, and 30 degrees is refused only because no
  // density is given with it.
  const Case kCases[] = {
      {{"--hours", "25"}, "每日使用时间T应大于0且不大于24小时!"},
      {{"--cold-temp", "60"}, "冷水温度tl应低于热水温度tr!"},
      {{"--hot-temp", "30"}, "热水温度tr不在密度表的40~100度之内，请给出热水密度ρr!"},
      {{"--density", "-1"}, "热水密度ρr应为正数!"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.message);
    const CommandOutput run = Call(With(kExample, c.more));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("tavo-calc hotwater-demand: ") + c.message + "\n");
    // With --json the refusal still writes an object, whose results are null, and the exit status
    // stays 1.
    const CommandOutput json = Call(With(With(kExample, c.more), {"--json"}));
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(JsonText(json.out, "", "results"), "null");
  }
  // Without options the command line itself is valid, so the calculation refuses its opening
  // values with status 1, naming the number of users.
  const CommandOutput none = Call({"hotwater-demand"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "tavo-calc hotwater-demand: 用水计算单位数m应为正数!\n");
  // A text that is no number fails while the options are read. That is status 2 with a pointer to
  // the help, as against 1 for a refusal by the calculation.
  const CommandOutput wrong = Call({"hotwater-demand", "--users", "many"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("see tavo-calc hotwater-demand --help"), std::string::npos);
}

TEST(DemandCommand, BatchRowsByTheOptionsColumnsThenSavedAsAProject) {
  ScratchFolder folder;
  const std::string table = folder.Path("cases.csv");
  const std::string saved = folder.Path("cases.tavo");
  // The three rows are one with empty cells, one with every cell filled, and one that must fail
  // because 30 degrees lies below the density table and its density cell is empty.
  WriteText(table,
            "name,users,quota,hourly-factor,hot-temp,density\n"
            "宿舍,500,80,3.5,,\n"
            "given,300,120,4.8,65,0.98\n"
            "cold,10,10,2,30,\n");
  // The loss factor has no column in the table, so the option's 1.12 holds for the rows of the
  // batch.
  const CommandOutput run =
      Call({"hotwater-demand", "--batch", table, "--loss-factor", "1.12", "--save-project", saved});
  EXPECT_EQ(run.status, 1);  // the third row fails
  const std::vector<std::string> lines = Lines(run.out);
  // The header and three rows: the failing row keeps its line, with its message in the error
  // column.
  ASSERT_EQ(lines.size(), 4u) << run.out;
  EXPECT_EQ(lines[0],
            "row,name,users,quota,hourly-factor,hours,hot-temp,cold-temp,density,loss-factor,"
            "designHourlyFlow[L/h],designHourlyFlowM3[m3/h],designHourlyHeat[kW],"
            "designHourlyHeatKJ[kJ/h],warnings,error");
  // Cutting at ",5833" leaves only the inputs as used. The empty cells show the opening 60 degrees
  // and the table's density 0.9832.
  EXPECT_EQ(lines[1].substr(0, lines[1].find(",5833")), "1,宿舍,500,80,3.5,24,60,10,0.9832,1.12");
  EXPECT_NE(lines[2].find(",65,10,0.98,1.12,"), std::string::npos) << lines[2];
  EXPECT_NE(lines[2].find("热水温度tr为65度"), std::string::npos);
  EXPECT_NE(lines[3].find("请给出热水密度ρr!"), std::string::npos);
  EXPECT_NE(run.err.find("row 3: 热水温度tr不在密度表"), std::string::npos);

  // The project holds the rows that ran; it gives the batch's numbers again.
  std::string message;
  const std::optional<Project> project = ReadProjectFile(saved, message);
  ASSERT_TRUE(project) << message;
  // The row that failed is not saved, so the project holds two calculations for three rows of the
  // table.
  ASSERT_EQ(project->calculations.size(), 2u);
  const HotWaterDemand& first = project->calculations[0].As<HotWaterDemand>();
  // The empty density cell is saved as not given, although the batch printed 0.9832 for it, so the
  // project looks the density up again.
  EXPECT_EQ(first.m_densityGiven, 0);
  EXPECT_EQ(first.m_lossFactor, 1.12f);
  EXPECT_EQ(project->calculations[1].As<HotWaterDemand>().m_density, 0.98f);
  const CommandOutput again = Call({"project", saved, "--json"});
  EXPECT_EQ(again.status, 0) << again.err;
  // The project command writes one line of JSON for each calculation, in the project's order.
  EXPECT_EQ(JsonText(Lines(again.out)[0], "", "tool"), "\"hotwater-demand\"");
  // 300·120·4.8000002 / 24 is about 7200.00029. Floats near 7200 lie about 0.00049 apart, so the
  // nearest one is written as 7200.0005.
  EXPECT_EQ(JsonText(Lines(again.out)[1], "results", "designHourlyFlow"),
            "7200.0005");  // Kh 4.8 is 4.8000002
}

TEST(DemandInAProject, AHeaterTakingItsFlowSaysFromWhere) {
  ScratchFolder folder;
  const std::string file = folder.Path("linked.tavo");
  HotWaterDemand demand;
  // Opening values come first, as they would otherwise overwrite the three numbers set below.
  ApplyOpeningValues(demand);
  demand.m_users = 500;
  demand.m_quota = 80;
  demand.m_hourlyFactor = 3.5f;
  HotWaterInputs heater;
  ApplyOpeningValues(heater.design);
  Project project{{}, {{"宿舍", "", demand}, {"加热器", "", heater}}};
  // Links item 1, the heater, to item 0, the demand. Both are positions in the project's list
  // counted from 0.
  ASSERT_TRUE(LinkFlow(project, 1, 0));
  std::string message;
  ASSERT_TRUE(SaveProjectFile(file, project, message)) << message;
  const CommandOutput readable = Call({"project", file});
  // The readable form counts items from 1, so the heater at position 1 is 第2项 and its source is
  // 第1项.
  EXPECT_NE(readable.out.find("第2项：加热器\n热水用量取自第1项“宿舍”\n热水计算\n"), std::string::npos)
      << readable.out;
  const CommandOutput json = Call({"project", file, "--json"});
  // The JSON keeps the position counted from 0, unlike the readable text.
  EXPECT_EQ(JsonText(Lines(json.out)[1], "", "flowSource"), "0");
  // The demand's 5833.3335 L/h arrives as 5.8333335 m3/h, the unit of the heater's flow.
  EXPECT_EQ(JsonText(Lines(json.out)[1], "inputs", "maxHourlyFlow"), "5.8333335");
  // The demand takes its flow from no other item, so an empty text is expected for its flowSource.
  EXPECT_EQ(JsonText(Lines(json.out)[0], "", "flowSource"), "");
}

}  // namespace
