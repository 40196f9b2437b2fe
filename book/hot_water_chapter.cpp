// The hot-water chapter, its working taken from the calculation report's own text so that every
// number is the report's.
#include "book/hot_water_chapter.h"

#include <array>
#include <utility>

#include "book/chapter_parts.h"
#include "book/run_notes.h"
#include "hotwater/fuel_catalogue.h"
#include "platform/core/field_text.h"
#include "platform/core/format.h"
#include "report/calculation_report.h"

namespace {

// Where the book writes the units and words right that the report keeps as it always had them.
constexpr std::array<std::pair<const char*, const char*>, 7> kBookWording{{
    {"Gr=Q/H*E", "Gr=Q/(H·E)"},
    {"发热连量", "发热量"},
    {"C热为系统热损失系数", "C为系统热损失系数"},
    {"(L/h)", "[L/h]"},
    {"kJ/kg.C", "kJ/(kg·°C)"},
    {"kJ/kg°C", "kJ/(kg·°C)"},
    {"[W/m2°C]", "[W/(m2·°C)]"},
}};

constexpr const char kFirstStep[] = "1、";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Runs of blanks become one: the report's right-aligned fields pad with them.
std::string OneBlank(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// A fuel's consumption per hour; a power (electricity, in kW) is a rate already.
std::string FuelRateUnit(const FuelEntry& fuel) {
  const std::string unit = fuel.formUnit;
  return unit == "kW" ? unit : unit + "/h";
}

BookBlock WorkingLine(std::string line) {
  if (line.starts_with('\t')) {
    const std::size_t start = line.find_first_not_of('\t');
    const bool continuation = start != std::string::npos && line[start] == ' ';
    std::string text = OneBlank(line.substr(std::min(start, line.size())));
    if (text.starts_with(' ')) text.erase(0, 1);
    BookBlock formula = FormulaBlock(std::move(text));
    formula.continuation = continuation;
    return formula;
  }
  // "1、小时耗热量计算" is a step; "(1)、系统循环流量" a part of one, unless it gives a value.
  if (!line.starts_with('(')) return SubheadingBlock(std::move(line));
  if (line.find('=') == std::string::npos) return ParagraphBlock(std::move(line));
  return FormulaBlock(OneBlank(line));
}

const char* MediumName(const HotWaterDesign& d) {
  return d.m_mediumKind == 0 ? "蒸汽" : "高温热水";
}
const char* MediumUnit(const HotWaterDesign& d) { return d.m_mediumKind == 0 ? "kg/h" : "L/h"; }

BookTable Inputs(const HotWaterDesign& d, const FuelEntry* fuel) {
  BookTable t = QuantityTable();
  const auto row = [&t](const char* name, const char* symbol, std::string value, std::string unit) {
    t.rows.push_back({name, symbol, std::move(value), std::move(unit)});
  };
  const auto number = [](float v) { return FieldTextFromFloat(v); };
  row("最大时热水用量", "Qmax", number(d.m_maxHourlyFlow), "m3/h");
  row("热水温度", "th", number(d.m_hotTemp), "°C");
  row("冷水温度", "tc", number(d.m_coldTemp), "°C");
  row("热媒型式", "", MediumName(d), "");
  if (d.m_mediumKind == 0) {
    row("蒸汽压力", "P", number(d.m_steamPressure), "MPa（表压）");
  } else {
    row("热媒进水温度", "tin", number(d.m_mediumInTemp), "°C");
    row("热媒出水温度", "tout", number(d.m_mediumOutTemp), "°C");
  }
  row("加热方式", "", d.m_heaterKind == 0 ? "容积式" : "即热式", "");
  row("系统热损失系数", "C", number(d.m_lossFactor), "");
  row("水垢系数", "ε", number(d.m_scaleFactor), "");
  row("传热系数", "K", number(d.m_transferCoeff), "W/(m2·°C)");
  row("配水管道热损失占小时耗热量", "", number(d.m_pipeLossPercent), "%");
  row("配水管道热水温差", "Δt", number(d.m_pipeTempDrop), "°C");
  row("循环附加流量占最大时用量", "", number(d.m_extraFlowPercent), "%");
  row("燃料", "", fuel ? fuel->listLabel : "", "");
  row("燃料发热量", "H", number(d.m_calorificValue),
      fuel ? std::string("W/") + fuel->formUnit : "W");
  row("加热器效率", "E", number(d.m_heaterEfficiency), "%");
  return t;
}

// The results with the report's digits.
BookTable Results(const HotWaterDesign& d, const HotWaterWorking& w, const FuelEntry& fuel) {
  BookTable t = QuantityTable();
  const CirculationFlows& flows = w.circulation;
  t.rows = {
      {"小时耗热量", "Q", Format("%.3f", d.m_hourlyHeat), "kW"},
      {"热媒耗量", "G", Format("%.2f", d.m_mediumConsumption), MediumUnit(d)},
      {"传热面积", "F", Format("%.2f", d.m_transferArea), "m2"},
      {"系统循环流量", "Qx", Format("%.2f", flows.system), "m3/h"},
      {"循环附加流量", "Qf", Format("%.2f", flows.extra), "m3/h"},
      {"水泵循环流量", "Qx+Qf", Format("%.2f", flows.system + flows.extra), "m3/h"},
      {"燃料耗量", "Gr", Format("%.1f", d.m_fuelConsumption), FuelRateUnit(fuel)},
  };
  return t;
}

// The report's working as the book shows it: the steps' lines from the report's first section
// on, with the book's units and spellings; the numbers are the report's characters.
std::vector<BookBlock> HotWaterWorkingBlocks(const std::string& report, int fuelIndex) {
  const FuelEntry* fuel = LookupFuel(fuelIndex);
  std::vector<BookBlock> blocks;
  bool inSteps = false;
  std::size_t start = 0;
  while (start < report.size()) {
    std::size_t end = report.find('\n', start);
    if (end == std::string::npos) end = report.size();
    std::string line = report.substr(start, end - start);
    start = end + 1;
    inSteps = inSteps || line.starts_with(kFirstStep);
    if (!inSteps || line.empty()) continue;
    for (const auto& [from, to] : kBookWording) ReplaceAll(line, from, to);
    if (fuel && line.ends_with(fuel->reportUnit)) {
      line.resize(line.size() - std::string_view(fuel->reportUnit).size());
      line += " " + FuelRateUnit(*fuel);
    }
    blocks.push_back(WorkingLine(std::move(line)));
  }
  return blocks;
}

}  // namespace

BookChapter HotWaterChapter(const Calculation& calculation, const CalculationRun& run) {
  BookChapter chapter = ChapterStart(calculation.name, calculation.note);
  const HotWaterRun& hotWater = std::get<HotWaterRun>(run);
  const HotWaterDesign& d = hotWater.design;
  const int fuelIndex = calculation.As<HotWaterInputs>().fuel;
  const FuelEntry* fuel = LookupFuel(fuelIndex);
  chapter.blocks.push_back(HeadingBlock("计算参数"));
  chapter.blocks.push_back(TableBlock(Inputs(d, fuel)));
  const std::optional<std::string> report =
      ComposeCalculationReport(d, hotWater.working, fuelIndex);
  if (!report || !fuel) {
    chapter.blocks.push_back(
        ParagraphBlock(Format("燃料序号%d不在燃料表中，本计算无法列出。", fuelIndex)));
    return chapter;
  }
  chapter.blocks.push_back(HeadingBlock("计算过程"));
  std::vector<BookBlock> working = HotWaterWorkingBlocks(*report, fuelIndex);
  chapter.blocks.insert(chapter.blocks.end(), std::make_move_iterator(working.begin()),
                        std::make_move_iterator(working.end()));
  chapter.blocks.push_back(HeadingBlock("计算结果"));
  chapter.blocks.push_back(TableBlock(Results(d, hotWater.working, *fuel)));
  AppendRunNotes(chapter, hotWater.working.warnings);
  return chapter;
}
