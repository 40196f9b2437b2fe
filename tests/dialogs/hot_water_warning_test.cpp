// The hot-water dialog's warnings: after 计算 they stand in their line and in the tooltips of the
// results they concern, a run without warnings clears both, and nothing interrupts the run.
#include <QLabel>

#include "hotwater/hot_water_run.h"
#include "report/warning_text.h"
#include "tests/dialogs/hot_water_dlg_fixture.h"

namespace {

class HotWaterWarningTest : public HotWaterDlgTest {
protected:
  std::string ToolTip(int id) { return ToolTipBelowDescription(*dlg, id); }
  QLabel* Line() { return FindControl<QLabel>(*dlg, IDC_HOTWATER_WARNINGS); }

  // The whole text wraps inside the line's rectangle, every line of it at the height it is laid
  // out with: a line of Chinese is taller than the dialog font's own height.
  void ExpectLineHoldsItsText() {
    QLabel* line = Line();
    EXPECT_LE(line->heightForWidth(line->width()), line->height());
  }
};

TEST_F(HotWaterWarningTest, SteamAboveTheTableIsToldAndTheNextSoundRunClearsIt) {
  EXPECT_EQ(Text(IDC_HOTWATER_WARNINGS), "");
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  Type(IDC_HOTWATER_STEAM_PRESSURE, "1.2");
  Click(IDC_HOTWATER_CALCULATE);

  const std::string warning =
      "蒸汽压力1.2 MPa高于饱和蒸汽表的范围0～0.9 MPa（表压），按0.9 MPa计算";
  EXPECT_EQ(Text(IDC_HOTWATER_WARNINGS), warning);
  EXPECT_EQ(ToolTip(IDC_HOTWATER_MEDIUM_CONSUMPTION),
            Text(IDC_HOTWATER_MEDIUM_CONSUMPTION) + "\n" + warning);
  EXPECT_EQ(ToolTip(IDC_HOTWATER_TRANSFER_AREA), Text(IDC_HOTWATER_TRANSFER_AREA) + "\n" + warning);
  for (int id :
       {IDC_HOTWATER_HOURLY_HEAT, IDC_HOTWATER_CIRCULATION_FLOW, IDC_HOTWATER_FUEL_CONSUMPTION}) {
    EXPECT_EQ(ToolTip(id), Text(id)) << "field " << id;
  }
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_TRUE(ui.Prompts().empty());
  ExpectLineHoldsItsText();

  Type(IDC_HOTWATER_STEAM_PRESSURE, "0.2");
  Click(IDC_HOTWATER_CALCULATE);
  EXPECT_EQ(Text(IDC_HOTWATER_WARNINGS), "");
  for (int id : kResultFields) EXPECT_EQ(ToolTip(id), Text(id)) << "field " << id;
}

// Heating water whose temperatures cross on an instantaneous heater: every warning of the run,
// in the order the run gives them, within the line.
TEST_F(HotWaterWarningTest, EveryWarningOfTheRunStandsInTheLine) {
  Click(IDC_HOTWATER_HOT_WATER);
  Click(IDC_HOTWATER_INSTANTANEOUS_HEATER);
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  Type(IDC_HOTWATER_MEDIUM_IN_TEMP, "8");
  Type(IDC_HOTWATER_MEDIUM_OUT_TEMP, "9");
  Type(IDC_HOTWATER_HEATER_EFFICIENCY, "0");
  Click(IDC_HOTWATER_CALCULATE);

  HotWaterDesign expected = ExampleDesign(1, 1);
  expected.m_mediumInTemp = 8;
  expected.m_mediumOutTemp = 9;
  expected.m_heaterEfficiency = 0;
  const HotWaterWorking run = RunHotWaterCalculation(expected, 0);
  ASSERT_EQ(run.warnings.size(), 4u);  // inlet not above outlet, both ends, no efficiency
  EXPECT_EQ(Text(IDC_HOTWATER_WARNINGS), WarningLine(run.warnings));
  EXPECT_NE(ToolTip(IDC_HOTWATER_FUEL_CONSUMPTION).find(WarningText(run.warnings[3])),
            std::string::npos);
  EXPECT_EQ(ToolTip(IDC_HOTWATER_HOURLY_HEAT), Text(IDC_HOTWATER_HOURLY_HEAT));
  ExpectLineHoldsItsText();
}

// The longest line a run of the form gives: heating water whose temperatures cross on an
// instantaneous heater, each as long as the text of a float gets, with the circulation and the
// fuel not finite by the longest-named of their inputs.
TEST_F(HotWaterWarningTest, TheLongestWarningsOfARunStandWholeInTheLine) {
  Click(IDC_HOTWATER_HOT_WATER);
  Click(IDC_HOTWATER_INSTANTANEOUS_HEATER);
  const FieldText kLongest[] = {
      {IDC_HOTWATER_MAX_HOURLY_FLOW, "10"},
      {IDC_HOTWATER_HOT_TEMP, "1.00000165e-36"},
      {IDC_HOTWATER_COLD_TEMP, "1.00000075e-36"},
      {IDC_HOTWATER_MEDIUM_IN_TEMP, "-1.00000075e-36"},
      {IDC_HOTWATER_MEDIUM_OUT_TEMP, "1.00000075e-36"},
      {IDC_HOTWATER_EXTRA_FLOW_PERCENT, "-inf"},
      {IDC_HOTWATER_HEATER_EFFICIENCY, "nan"},
  };
  for (const FieldText& field : kLongest) Type(field.id, field.text);
  Click(IDC_HOTWATER_CALCULATE);

  EXPECT_EQ(
      Text(IDC_HOTWATER_WARNINGS),
      "热媒进水温度-1.00000075e-36度不高于热媒出水温度1.00000075e-36度，热媒耗量不是有效数值；"
      "热媒进水温度-1.00000075e-36度不高于冷水温度1.00000075e-36度，即热式的对数平均温差不成立；"
      "热媒出水温度1.00000075e-36度不高于热水温度1.00000165e-36度，即热式的对数平均温差不成立；"
      "循环附加流量占小时用量为-inf，循环流量不是有限数值；"
      "加热器效率为nan，燃料消耗量不是有限数值");
  ExpectLineHoldsItsText();
}

// The opening values give no warning; a design outside the ranges the report and the notes
// recommend is told in the line and in the tooltips of the results the input reaches, after the
// calculation's own warnings, and judged by the fuel chosen in the list.
TEST_F(HotWaterWarningTest, DesignRulesAreToldInTheLineAndTheTooltips) {
  Click(IDC_HOTWATER_CALCULATE);
  EXPECT_EQ(Text(IDC_HOTWATER_WARNINGS), "");
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  Click(IDC_HOTWATER_CALCULATE);
  EXPECT_EQ(Text(IDC_HOTWATER_WARNINGS), "");

  Type(IDC_HOTWATER_LOSS_FACTOR, "1.5");
  Type(IDC_HOTWATER_CALORIFIC_VALUE, "3000");
  Type(IDC_HOTWATER_HEATER_EFFICIENCY, "90");
  Click(IDC_HOTWATER_CALCULATE);
  const std::string loss = "热损系数C为1.5，超出计算书推荐的1.1～1.2";
  const std::string heat = "发热量为3000 W，超出参数选择说明中煤的4648～6973 W";
  const std::string efficiency = "加热器效率为90%，超出参数选择说明中煤的35～65%";
  EXPECT_EQ(Text(IDC_HOTWATER_WARNINGS), loss + "；" + heat + "；" + efficiency);
  EXPECT_EQ(ToolTip(IDC_HOTWATER_TRANSFER_AREA), Text(IDC_HOTWATER_TRANSFER_AREA) + "\n" + loss);
  EXPECT_EQ(ToolTip(IDC_HOTWATER_FUEL_CONSUMPTION),
            Text(IDC_HOTWATER_FUEL_CONSUMPTION) + "\n" + heat + "\n" + efficiency);
  EXPECT_EQ(ToolTip(IDC_HOTWATER_HOURLY_HEAT), Text(IDC_HOTWATER_HOURLY_HEAT));
  EXPECT_TRUE(ui.Messages().empty());
  ExpectLineHoldsItsText();

  ChooseFuel(4);  // 电: its presets, E 75 within 70-80; its H is a single figure
  Type(IDC_HOTWATER_LOSS_FACTOR, "1.15");
  Type(IDC_HOTWATER_PIPE_TEMP_DROP, "20");
  Click(IDC_HOTWATER_CALCULATE);
  EXPECT_EQ(Text(IDC_HOTWATER_WARNINGS), "热水温差为20度，超出计算书推荐的5～15度");
  Type(IDC_HOTWATER_PIPE_TEMP_DROP, "10");
  Click(IDC_HOTWATER_CALCULATE);
  EXPECT_EQ(Text(IDC_HOTWATER_WARNINGS), "");
}

// The longest line a run of the form gives with every range the rules know broken besides: the
// case above with town gas, and every judged input as long as the form lets it be.
TEST_F(HotWaterWarningTest, TheLongestWarningsWithTheDesignRulesStandWholeInTheLine) {
  ChooseFuel(2);
  Click(IDC_HOTWATER_HOT_WATER);
  Click(IDC_HOTWATER_INSTANTANEOUS_HEATER);
  const FieldText kLongest[] = {
      {IDC_HOTWATER_MAX_HOURLY_FLOW, "10"},
      {IDC_HOTWATER_HOT_TEMP, "1.00000165e-36"},
      {IDC_HOTWATER_COLD_TEMP, "1.00000075e-36"},
      {IDC_HOTWATER_MEDIUM_IN_TEMP, "-1.00000075e-36"},
      {IDC_HOTWATER_MEDIUM_OUT_TEMP, "1.00000075e-36"},
      {IDC_HOTWATER_EXTRA_FLOW_PERCENT, "-inf"},
      {IDC_HOTWATER_LOSS_FACTOR, "4.9999995"},
      {IDC_HOTWATER_SCALE_FACTOR, "0.10000001"},
      {IDC_HOTWATER_PIPE_LOSS_PERCENT, "-1.00000075e-36"},
      {IDC_HOTWATER_PIPE_TEMP_DROP, "-1.00000075e-36"},
      {IDC_HOTWATER_CALORIFIC_VALUE, "-1.00000075e-36"},
      {IDC_HOTWATER_HEATER_EFFICIENCY, "-1.00000075e-36"},
  };
  for (const FieldText& field : kLongest) Type(field.id, field.text);
  Click(IDC_HOTWATER_CALCULATE);

  EXPECT_EQ(
      Text(IDC_HOTWATER_WARNINGS),
      "热媒进水温度-1.00000075e-36度不高于热媒出水温度1.00000075e-36度，热媒耗量不是有效数值；"
      "热媒进水温度-1.00000075e-36度不高于冷水温度1.00000075e-36度，即热式的对数平均温差不成立；"
      "热媒出水温度1.00000075e-36度不高于热水温度1.00000165e-36度，即热式的对数平均温差不成立；"
      "循环附加流量占小时用量为-inf，循环流量不是有限数值；"
      "热损系数C为4.9999995，超出计算书推荐的1.1～1.2；"
      "水垢系数ε为0.10000001，超出计算书推荐的0.6～0.8；"
      "热损占小时耗热为-1.00000075e-36%，超出计算书推荐的5～10%；"
      "热水温差为-1.00000075e-36度，超出计算书推荐的5～15度；"
      "发热量为-1.00000075e-36 W，超出参数选择说明中城市煤气的4183～12783 W；"
      "加热器效率为-1.00000075e-36%，超出参数选择说明中城市煤气的65～75%");
  ExpectLineHoldsItsText();
}

// A run that computes nothing leaves the warnings of the results still shown.
TEST_F(HotWaterWarningTest, ACancelledReportKeepsTheWarningsOfTheShownResults) {
  Type(IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
  Type(IDC_HOTWATER_STEAM_PRESSURE, "-0.05");
  Click(IDC_HOTWATER_CALCULATE);
  const std::string shown = Text(IDC_HOTWATER_WARNINGS);
  ASSERT_NE(shown, "");

  Type(IDC_HOTWATER_STEAM_PRESSURE, "0.2");
  ui.AnswerSaveWithCancel();
  Click(IDC_HOTWATER_SAVE_RESULTS);
  EXPECT_EQ(Text(IDC_HOTWATER_WARNINGS), shown);
}

}  // namespace
