// The report's sections in the order an institute reads them: the program and the platform, each
// tool's worked examples, then the calculation reports.
#include "tests/verification/verification_document.h"

#include <cmath>

#include "hotwater/fuel_catalogue.h"
#include "hotwater/hot_water_run.h"
#include "hotwater_demand/calculate_demand.h"
#include "orifice/calculate_orifice.h"
#include "platform/core/field_text.h"
#include "platform/core/gbk.h"
#include "tests/verification/hand_calculation.h"

namespace {

// A hand calculation and the program agree when they differ by no more than this part of the
// figure: the program rounds to single precision (a part in 1.7e7) at each stored result.
constexpr double kAgreement = 1e-5;

// Cells are written unescaped, so a '|' inside one would split it into two columns.
std::string Row(const std::vector<std::string>& cells) {
  std::string row = "|";
  for (const std::string& cell : cells) row += " " + cell + " |";
  return row + "\n";
}

// Must follow the heading row with the same number of columns, or Markdown does not take the rows
// as a table.
std::string Separator(std::size_t columns) {
  std::string row = "|";
  for (std::size_t i = 0; i < columns; ++i) row += "---|";
  return row + "\n";
}

// The order matters: opening values first, then the flow of 10 and the chosen fuel's catalogue
// figures, and the example's setup last, so that it can override any of them.
HotWaterDesign DesignOf(const HotWaterExample& example) {
  HotWaterDesign d;
  ApplyOpeningValues(d);
  d.m_maxHourlyFlow = 10;
  d.m_calorificValue = FuelCatalogue[example.fuel].calorificValue;
  d.m_heaterEfficiency = FuelCatalogue[example.fuel].heaterEfficiency;
  example.setup(d);
  return d;
}

// Takes the record before the run, so the table shows what was put in. The fuel must be a valid
// index into the catalogue.
std::string Inputs(const HotWaterDesign& d, int fuel) {
  const auto f = [](float v) { return FieldTextFromFloat(v); };
  std::string text = Row({"输入项", "数值"}) + Separator(2);
  text += Row({"热水用量", f(d.m_maxHourlyFlow) + " m3/h"});
  text += Row({"热水温度 / 冷水温度", f(d.m_hotTemp) + " / " + f(d.m_coldTemp) + " °C"});
  // Just the fields of the medium in use are listed: the gauge pressure for steam, or the two
  // temperatures for hot water.
  if (d.m_mediumKind == 0) {
    text += Row({"热媒", "蒸汽，表压 " + f(d.m_steamPressure) + " MPa"});
  } else {
    text += Row({"热媒", "高温热水，进水 " + f(d.m_mediumInTemp) + " °C，出水 " +
                             f(d.m_mediumOutTemp) + " °C"});
  }
  text += Row({"加热方式", d.m_heaterKind == 0 ? "容积式" : "即热式"});
  text += Row({"热损系数C / 水垢系数ε / 传热系数K",
               f(d.m_lossFactor) + " / " + f(d.m_scaleFactor) + " / " + f(d.m_transferCoeff) +
                   " W/(m²·°C)"});
  text += Row({"热损占小时耗热 / 热水温差 / 循环附加流量",
               f(d.m_pipeLossPercent) + " % / " + f(d.m_pipeTempDrop) + " °C / " +
                   f(d.m_extraFlowPercent) + " %"});
  text += Row({"燃料 / 发热量 / 加热器效率", std::string(FuelCatalogue[fuel].listLabel) + " / " +
                                                  f(d.m_calorificValue) + " W / " +
                                                  f(d.m_heaterEfficiency) + " %"});
  return text + "\n";
}

// Numbers the steps from 1 in the order the hand calculation added them; the blank line at the end
// closes the list.
std::string Steps(const HandCalculation& hand) {
  std::string text = "手算：\n\n";
  int number = 1;
  for (const HandStep& step : hand.steps) {
    text += std::to_string(number++) + ". " + step.heading + "：" + step.working + "\n";
  }
  return text + "\n";
}

}  // namespace

VerificationDocument::VerificationDocument(const std::string& version,
                                           const std::string& platform) {
  m_text = "# 《tavo 计算验证报告》\n\n";
  // This paragraph repeats values fixed elsewhere in the code: c, g and the tolerance of one part
  // in a hundred thousand, which is kAgreement. Change them together.
  m_text += "本报告由 tavo 的测试套件生成：每个算例的输入、逐步的手算、tavo 的计算结果及两者之差。"
            "手算按文献中的公式以双精度计算（π 取真值，c = 4.19 kJ/(kg·°C)，g = 9.81 m/s²）；"
            "tavo 的结果是对话框和 tavo-calc 显示的单精度数值。“给定值”是算例所载的结果，"
            "tavo 的结果必须与之逐位相同，手算与 tavo 之差不得超过结果的十万分之一，"
            "否则测试失败，本报告不能生成。\n\n";
  m_text += "## 程序与平台\n\n";
  m_text += Row({"项目", "内容"}) + Separator(2);
  m_text += Row({"程序", "tavo " + version});
  m_text += Row({"本次生成所在的平台", platform});
  m_text += Row({"ARM64（qemu-aarch64）", "测试套件在 ARM64 上重新生成本报告，除上一行外逐字相同"
                                          "（CrossArchitecture.Arm64MatchesNative）"});
  m_text += Row({"Windows x86-64（Wine）", "生成本报告的程序在 Wine 下运行，每个数值与给定值逐位相同"
                                          "（CrossPlatform.WindowsMatchesLinux，以及 Windows 版的测试套件）"});
  m_text += "\n";
}

// A tool's heading, before its first example.
void VerificationDocument::Section(const char* heading) {
  // The text itself is the record of which headings were written, so no flag is kept. The examples
  // of one tool must be added one after another, since a later one gets no second heading and
  // would land under another tool's.
  const std::string line = std::string("## ") + heading + "\n\n";
  if (m_text.find(line) == std::string::npos) m_text += line;
}

// Collects and carries on, so one run reports all the differences; the program's exit status rests
// on whether this list is empty.
void VerificationDocument::Fail(const std::string& what) { m_failures.push_back(what); }

// The lists run in parallel and the names set the count, so each of the others needs at least as
// many entries. A figure is tested twice: exactly against the stated value, and within kAgreement
// against the hand value. It can therefore add two failures.
void VerificationDocument::AddFigures(const std::vector<const char*>& names,
                                      const std::vector<const char*>& units,
                                      const std::vector<double>& hand,
                                      const std::vector<float>& program,
                                      const std::vector<float>& stated, const char* title) {
  m_text += Row({"结果", "单位", "手算", "tavo", "给定值", "tavo − 手算", "相对差"}) +
            Separator(7);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The subtraction is done in double, so the program's rounding to float shows. For 581.9444…
    // the nearest float is about 1.4e-5 away, a relative 2.3e-8 and far inside the tolerance.
    const double difference = program[i] - hand[i];
    // A hand value of zero cannot be divided by, so the plain difference is held to the same limit
    // instead.
    const double relative = hand[i] == 0 ? difference : difference / hand[i];
    m_text += Row({names[i], units[i], HandNumber(hand[i]), FieldTextFromFloat(program[i]),
                   FieldTextFromFloat(stated[i]), HandNumber(difference), HandNumber(relative)});
    // Exact comparison is intended: both sides are floats, and a change in the last bit must fail.
    if (program[i] != stated[i]) {
      Fail(std::string(title) + "：" + names[i] + " 为 " + FieldTextFromFloat(program[i]) +
           "，给定值为 " + FieldTextFromFloat(stated[i]));
    }
    // Written as a negated "within" so that a NaN, which compares false with everything, counts as
    // a disagreement.
    if (!(std::fabs(relative) <= kAgreement)) {
      Fail(std::string(title) + "：" + names[i] + " 的手算 " + HandNumber(hand[i]) + " 与 tavo 的 " +
           FieldTextFromFloat(program[i]) + " 不符");
    }
  }
  m_text += "\n";
}

void VerificationDocument::AddDemand(const DemandExample& example) {
  Section("设计小时热水量");
  HotWaterDemand d;
  ApplyOpeningValues(d);
  example.setup(d);
  // Worked before CalculateDemand, which puts its results into the same record.
  const HandCalculation hand = DemandByHand(d, example);
  m_text += std::string("### ") + example.title + "\n\n来源：" + example.source + "。\n\n";
  const auto f = [](float v) { return FieldTextFromFloat(v); };
  m_text += Row({"输入项", "数值"}) + Separator(2);
  m_text += Row({"用水计算单位数m / 热水用水定额qr", f(d.m_users) + " / " + f(d.m_quota) + " L/(人·d)"});
  m_text += Row({"小时变化系数Kh / 每日使用时间T", f(d.m_hourlyFactor) + " / " + f(d.m_hours) + " h"});
  m_text += Row({"热水温度tr / 冷水温度tl", f(d.m_hotTemp) + " / " + f(d.m_coldTemp) + " °C"});
  m_text += Row({"热损失系数Cγ / 热水密度ρr", f(d.m_lossFactor) + " / 按tr查表"});
  m_text += "\n" + Steps(hand);
  // The inputs and hand steps are already in the text by now; a run without a result adds a
  // failure and leaves out the table of figures.
  if (CalculateDemand(d) != DemandOutcome::Calculated) {
    Fail(std::string(example.title) + "：tavo 没有算出结果");
    return;
  }
  // Two quantities, each in two units, in the order of DemandByHand's results; the example's
  // stated figures must follow it too.
  AddFigures({"设计小时热水量 qrh", "设计小时热水量 qrh", "设计小时耗热量 Qh", "设计小时耗热量 Qh"},
             {"L/h", "m3/h", "kJ/h", "kW"}, hand.results,
             {d.m_hourlyFlow, d.m_hourlyFlowM3, d.m_hourlyHeat, d.m_hourlyHeatKw},
             {example.stated.begin(), example.stated.end()}, example.title);
}

void VerificationDocument::AddHotWater(const HotWaterExample& example) {
  Section("热水计算");
  HotWaterDesign d = DesignOf(example);
  // The hand calculation and the input table both come before the run, because the run stores its
  // results in d.
  const HandCalculation hand = HotWaterByHand(d, example);
  m_text += std::string("### ") + example.title + "\n\n来源：" + example.source + "。\n\n";
  m_text += Inputs(d, example.fuel) + Steps(hand);
  RunHotWaterCalculation(d, example.fuel);
  // The unit has to follow the medium as the hand figure does: kg/h for steam, L/h for hot water.
  const char* medium = MediumConsumptionUnit(d.m_mediumKind);
  // Electricity is drawn as a power; a fuel burnt is an amount an hour.
  const std::string formUnit = FuelCatalogue[example.fuel].formUnit;
  // Kept in a named string because AddFigures receives a bare pointer to its characters.
  const std::string fuelUnit = formUnit == "kW" ? formUnit : formUnit + "/h";
  AddFigures({"耗热量 Q", "热媒耗量 G", "传热面积 F", "循环流量 Qx + Qf", "燃料消耗量 Gr"},
             {"kW", medium, "m2", "m3/h", fuelUnit.c_str()}, hand.results,
             {d.m_hourlyHeat, d.m_mediumConsumption, d.m_transferArea, d.m_circulationFlow,
              d.m_fuelConsumption},
             {example.stated.begin(), example.stated.end()}, example.title);
}

void VerificationDocument::AddOrifice(const OrificeExample& example) {
  Section("减压孔板");
  // The run needs a record it can write to, so it gets a copy; the hand calculation reads the
  // example itself.
  OrificePlateDesign d = example.inputs;
  const HandCalculation hand = OrificeByHand(example);
  m_text += std::string("### ") + example.title + "\n\n来源：" + example.source + "。\n\n";
  m_text += Row({"输入项", "数值"}) + Separator(2);
  m_text += Row({"板前管径D1 / 板后管径D2", "DN" + FieldTextFromInt(d.m_upstreamDN) + " / DN" +
                                                FieldTextFromInt(d.m_downstreamDN) +
                                                "（计算内径 " + HandNumber(example.upstreamInner) +
                                                " / " + HandNumber(example.downstreamInner) +
                                                " mm）"});
  m_text += Row({"流量", FieldTextFromFloat(d.m_flow) + " L/s"});
  // Chooses which quantity is given and which is sought. The given one is printed before the run,
  // and the sought one is read from its field afterwards.
  const bool bore = d.m_solveFor == 0;
  m_text += Row({bore ? "要减压力" : "孔板直径Dj",
                 bore ? FieldTextFromFloat(d.m_headLoss) + " mH2O"
                      : FieldTextFromFloat(d.m_orificeDiameter) + " mm"});
  m_text += "\n" + Steps(hand);
  if (CalculateOrifice(d) != OrificeOutcome::Calculated) {
    Fail(std::string(example.title) + "：tavo 没有算出结果");
    return;
  }
  AddFigures({bore ? "孔板直径 Dj" : "要减压力 H"}, {bore ? "mm" : "mH2O"}, hand.results,
             {bore ? d.m_orificeDiameter : d.m_headLoss}, {example.stated}, example.title);
}

void VerificationDocument::AddReport(const char* title, const std::string& composed,
                                     const std::string& checkedCopy) {
  // Done here and not through Section because an introductory paragraph belongs to the heading and
  // must also appear once.
  if (m_text.find("## 计算书文本") == std::string::npos) {
    m_text += "## 计算书文本（GBK）\n\n「结果存盘」写出的计算书文本为 GBK 编码、CR LF 换行。"
              "下列各例为 tavo 对设计算例写出的全文，与测试套件保存的核对副本逐字节相同。\n\n";
  }
  m_text += std::string("### ") + title + "\n\n";
  std::string text;
  bool crlf = true;
  // Empty when the copy does not decode as GBK; the loop is then skipped and the test below fails
  // the report.
  const std::optional<std::string> decoded = GbkToUtf8(checkedCopy);
  for (std::size_t i = 0; decoded && i < decoded->size(); ++i) {
    if ((*decoded)[i] == '\r') continue;
    // Looks at the decoded copy and not at text, where the CRs are already gone. "A\r\nB\r\n"
    // becomes "A\nB\n" and passes, while an LF without a CR before it clears the flag.
    if ((*decoded)[i] == '\n' && (i == 0 || (*decoded)[i - 1] != '\r')) crlf = false;
    text += (*decoded)[i];
  }
  // UTF-8 bytes can also happen to decode as GBK, so a copy that is valid UTF-8 is refused
  // explicitly.
  if (!decoded || !crlf || IsUtf8(checkedCopy) || text != composed) {
    Fail(std::string(title) + "：计算书文本与核对副本不同");
  }
  // Shows the program's text, not the checked copy, even after a mismatch. It must end in a
  // newline for the closing fence to stand on its own line.
  m_text += "```\n" + composed + "```\n\n";
}
