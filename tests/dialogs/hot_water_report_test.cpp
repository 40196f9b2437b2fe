// The hot-water dialog's calculation report: the file asked for, opened before the run and
// written after it, and every way that can fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hotwater/hot_water_run.h"
#include "report/calculation_report.h"
#include "tests/dialogs/hot_water_dlg_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

// Adds to the dialog fixture a scratch folder for the reports and a shared check of the save
// request.
class HotWaterReportTest : public HotWaterDlgTest {
protected:
  // One save dialog, owned by the form, for a .txt name, read-only files hidden and overwriting
  // confirmed.
  void ExpectTheReportRequest() {
    // The check needs exactly one recorded request, so a test that saves repeatedly must clear the
    // records first. A failed ASSERT leaves this helper but not the calling test.
    ASSERT_EQ(ui.SaveRequests().size(), 1u);
    const ScriptedUiService::SaveRequest& asked = ui.SaveRequests()[0];
    EXPECT_EQ(asked.owner, dlg.get());
    EXPECT_EQ(asked.request.defaultExtension, "txt");
    EXPECT_EQ(asked.request.initialName, "*.txt");
    EXPECT_TRUE(asked.request.hideReadOnly);
    EXPECT_TRUE(asked.request.overwritePrompt);
  }

  // Google Test builds a new fixture for each test, so files left by one test are not seen through
  // another's folder.
  ScratchFolder folder;
};

TEST_F(HotWaterReportTest, TheChosenFileReceivesTheCheckedReport) {
  // Taken before the save so that the check below can show that choosing a file did not move the
  // process to another folder.
  const std::filesystem::path workingFolder = std::filesystem::current_path();
  Click(IDC_HOTWATER_HOT_WATER);
  Click(IDC_HOTWATER_INSTANTANEOUS_HEATER);
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  const std::string path = folder.Path("chosen.txt");
  // The answer is scripted before the click, because the save dialog is asked for while the click
  // is handled.
  ui.AnswerSaveWith(path);
  Click(IDC_HOTWATER_SAVE_RESULTS);

  ExpectTheReportRequest();
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(std::filesystem::current_path(), workingFolder);
  const std::string golden = ReadBytes(TAVO_GOLDEN_DIR "/hot_water_instantaneous_coal.txt");
  // Without this, an empty golden text would match an empty report and the test would pass on
  // nothing.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ReadBytes(path), golden);
}

TEST_F(HotWaterReportTest, SaveResultsWritesTheReportOfTheRun) {
  Click(IDC_HOTWATER_HOT_WATER);
  Click(IDC_HOTWATER_INSTANTANEOUS_HEATER);
  // The fuel goes before the efficiency, since choosing one fills in its presets and would
  // overwrite the 65.
  ChooseFuel(2);
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  Type(IDC_HOTWATER_HEATER_EFFICIENCY, "65");  // typed over the preset; the label stays the fuel's
  const std::string path = folder.Path("report.txt");
  ui.AnswerSaveWith(path);
  Click(IDC_HOTWATER_SAVE_RESULTS);

  ASSERT_EQ(ui.SaveRequests().size(), 1u);
  EXPECT_EQ(ui.SaveRequests()[0].owner, dlg.get());
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_TRUE(ui.Prompts().empty());

  HotWaterDesign design = ExampleDesign(1, 1);
  // Nobody typed this figure: it is the preset that row 2 put into the form, while the efficiency
  // below is the typed one.
  design.m_calorificValue = 8480.0f;
  design.m_heaterEfficiency = 65.0f;
  // The run fills the results into the design itself and returns its working, and the report needs
  // both, so it comes before the write.
  const HotWaterWorking working = RunHotWaterCalculation(design, 2);
  CalculationReport expected;
  ASSERT_TRUE(expected.Open(folder.Path("expected.txt")));
  ASSERT_TRUE(expected.Write(design, working, 2)) << expected.ErrorText();

  const std::string written = ReadBytes(path);
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(written, ReadBytes(folder.Path("expected.txt")));
  EXPECT_EQ(Text(IDC_HOTWATER_TRANSFER_AREA), FieldTextFromFloat(design.m_transferArea));
  EXPECT_EQ(Text(IDC_HOTWATER_FUEL_CONSUMPTION), FieldTextFromFloat(design.m_fuelConsumption));

  // The report is deleted so that a second write by 计算 would show as the file coming back.
  std::filesystem::remove(FileSystemPath(path));
  Click(IDC_HOTWATER_CALCULATE);
  EXPECT_EQ(ui.SaveRequests().size(), 1u) << "计算 after 结果存盘 asks for no file";
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The save dialog cancelled, or a file that cannot be opened: nothing computed, no field
// changed, and the request gone with the run.
struct NoFileCase {
  const char* name;
  bool cancel;
  // Null means that no message may appear, as after a cancel.
  const char* message;  // shown, with the application title and OK only
};
const NoFileCase kNoFile[] = {
    {"cancelled", true, nullptr},
    {"a folder that does not exist", false, "不能打开文件"},
};

TEST_F(HotWaterReportTest, NoFileMeansNoRun) {
  for (const NoFileCase& c : kNoFile) {
    SCOPED_TRACE(c.name);
    // Counts are checked as exactly one in each pass, so what the pass before recorded has to go.
    ui.ClearRecords();
    // The flow is typed before the texts are taken, so the input is already in them and a run
    // would show as changed results.
    Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
    const std::vector<std::string> before = FieldTexts();
    const std::string path = folder.Path("missing/report.txt");
    if (c.cancel)
      ui.AnswerSaveWithCancel();
    else
      ui.AnswerSaveWith(path);
    Click(IDC_HOTWATER_SAVE_RESULTS);

    ExpectTheReportRequest();
    EXPECT_EQ(FieldTexts(), before) << "something was computed or written";
    // Not even an empty file may be left behind by the failed attempt.
    EXPECT_TRUE(folder.Entries().empty());
    if (c.message == nullptr) {
      EXPECT_TRUE(ui.Messages().empty());
    } else {
      ASSERT_EQ(ui.Messages().size(), 1u);
      EXPECT_EQ(ui.Messages()[0].text, c.message);
      EXPECT_EQ(ui.Messages()[0].caption, "");
      EXPECT_EQ(ui.Messages()[0].style, unsigned{MB_OK});
      EXPECT_EQ(ui.Messages()[0].owner, dlg.get());
    }
    EXPECT_FALSE(std::filesystem::exists(FileSystemPath(path).parent_path()));

    // A request that outlived the failed run would make this 计算 ask for a file again.
    Click(IDC_HOTWATER_CALCULATE);
    EXPECT_EQ(ui.SaveRequests().size(), 1u) << "the next 计算 asked for a file";
    EXPECT_EQ(Text(IDC_HOTWATER_HOURLY_HEAT), "581.94446");
    // A run with flow 0 replaces the results of flow 10. Otherwise the next pass would start with
    // them on show, and a wrongly made run would change no text.
    Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "0");
    Click(IDC_HOTWATER_CALCULATE);
  }
}

// A target where no file can be made, the folder itself among them: "不能打开文件", and the file
// already there keeps its bytes.
TEST_F(HotWaterReportTest, ATargetThatCannotBeOpenedIsToldAndKeepsTheEarlierFile) {
  WriteBytes(folder.Path("r.txt"), "earlier");
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  // The flow is typed once, outside the loop, because neither target lets a run happen and the
  // results stay as they opened.
  for (const std::string& target : {folder.Path("missing/r.txt"), folder.Path("")}) {
    SCOPED_TRACE(target);
    ui.ClearRecords();
    const std::vector<std::string> before = FieldTexts();
    ui.AnswerSaveWith(target);
    Click(IDC_HOTWATER_SAVE_RESULTS);

    ExpectTheReportRequest();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].owner, dlg.get());
    EXPECT_EQ(ui.Messages()[0].text, "不能打开文件");
    EXPECT_EQ(ui.Messages()[0].caption, "");
    EXPECT_EQ(ui.Messages()[0].style, unsigned{MB_OK});
    EXPECT_EQ(FieldTexts(), before) << "something was computed or written";
    // The listing must hold the earlier file alone, so a partly made or temporary file fails here
    // as well.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"r.txt"});
    EXPECT_EQ(ReadBytes(folder.Path("r.txt")), "earlier");
  }
}

TEST_F(HotWaterReportTest, AReportThatCannotBeWrittenIsSaidSo) {
  // On Linux this device opens normally but refuses written data as if the disk were full, so the
  // failure comes after the calculation, not at the opening.
  const std::filesystem::path full = "/dev/full";
  if (!std::filesystem::exists(full)) GTEST_SKIP() << "no /dev/full here";
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  ui.AnswerSaveWith(full.string());
  Click(IDC_HOTWATER_SAVE_RESULTS);

  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_FALSE(ui.Messages()[0].text.empty());
  // The text must differ from that of a failed opening, so the user can tell which step went
  // wrong.
  EXPECT_NE(ui.Messages()[0].text, "不能打开文件");
  EXPECT_EQ(ui.Messages()[0].caption, "");
  EXPECT_EQ(Text(IDC_HOTWATER_HOURLY_HEAT), "581.94446") << "the results stand";
  // After the failed write, a plain 计算 must neither ask for a file nor repeat the message, so both
  // counts stay at one.
  Click(IDC_HOTWATER_CALCULATE);
  EXPECT_EQ(ui.SaveRequests().size(), 1u);
  EXPECT_EQ(ui.Messages().size(), 1u);
}

}  // namespace
