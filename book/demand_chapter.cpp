// The demand chapter: the working is the book's own text, its numbers the record's as the run
// stored them.
#include "book/demand_chapter.h"

#include "book/chapter_parts.h"
#include "book/display_precision.h"
#include "book/run_notes.h"
#include "hotwater_demand/calculate_demand.h"
#include "platform/core/field_text.h"

namespace {

// Turns a stored demand run into a chapter of headings, tables and formula lines, and into one row
// of the book's summary. DemandChapter sets out the inputs first, then either the reason the run
// failed or the working and the results. Inputs and working print the record's floats through
// Number, while the results go through BookFigure, which rounds them, so the same value may show
// different digits in the two places. No qrh or Qh is computed here: the figures after the equals
// signs are read from the record.
std::string Number(float v) { return FieldTextFromFloat(v); }

// The density row has three forms: the given value, the value the run looked up, or, when the run
// failed and none was given, words naming the table instead of a number.
BookTable Inputs(const HotWaterDemand& d, bool calculated) {
  BookTable t = QuantityTable();
  t.rows.push_back({"用水计算单位数", "m", Number(d.m_users), "人或床"});
  t.rows.push_back({"热水用水定额（60 °C）", "qr", Number(d.m_quota), "L/(人·d)或L/(床·d)"});
  t.rows.push_back({"小时变化系数", "Kh", Number(d.m_hourlyFactor), ""});
  t.rows.push_back({"每日使用时间", "T", Number(d.m_hours), "h"});
  t.rows.push_back({"热水温度", "tr", Number(d.m_hotTemp), "°C"});
  t.rows.push_back({"冷水温度", "tl", Number(d.m_coldTemp), "°C"});
  if (d.m_densityGiven != 0) {
    t.rows.push_back({"热水密度（给定）", "ρr", Number(d.m_density), "kg/L"});
  } else if (calculated) {
    t.rows.push_back({"热水密度（按tr查水的密度表）", "ρr", Number(d.m_density), "kg/L"});
  } else {
    t.rows.push_back({"热水密度", "ρr", "按tr查水的密度表", "kg/L"});
  }
  t.rows.push_back({"热损失系数", "Cγ", Number(d.m_lossFactor), ""});
  // 4.187 is fixed text here and in AppendWorking, so the two must change together.
  t.rows.push_back({"水的比热", "C", "4.187", "kJ/(kg·°C)"});
  return t;
}

// Each formula stands first in symbols, then with numbers in the same order, so a new factor
// belongs in both lines. With Kh 3, m 100, qr 100, T 24 and a stored qrh of 1250, the second line
// reads 3×100×100/24 = 1250 L/h.
void AppendWorking(BookChapter& chapter, const HotWaterDemand& d) {
  auto& b = chapter.blocks;
  b.push_back(ParagraphBlock(
      "按《建筑给水排水设计标准》GB 50015-2019 第6.4.1条第2款（全日集中热水供应系统）及"
      "第6.4.2条计算。"));
  b.push_back(SubheadingBlock("1、设计小时热水量"));
  b.push_back(FormulaBlock("qrh = Kh·m·qr/T"));
  b.push_back(FormulaBlock("qrh = " + Number(d.m_hourlyFactor) + "×" + Number(d.m_users) + "×" +
                           Number(d.m_quota) + "/" + Number(d.m_hours) + " = " +
                           Number(d.m_hourlyFlow) + " L/h = " + Number(d.m_hourlyFlowM3) +
                           " m³/h"));
  b.push_back(SubheadingBlock("2、设计小时耗热量"));
  // L/h times kJ/(kg·°C), °C and kg/L leaves kJ/h; dividing by 3600 then gives kW.
  b.push_back(FormulaBlock("Qh = qrh·C·(tr − tl)·ρr·Cγ"));
  b.push_back(FormulaBlock("Qh = " + Number(d.m_hourlyFlow) + "×4.187×(" + Number(d.m_hotTemp) +
                           " − " + Number(d.m_coldTemp) + ")×" + Number(d.m_density) + "×" +
                           Number(d.m_lossFactor) + " = " + Number(d.m_hourlyHeat) + " kJ/h"));
  b.push_back(FormulaBlock("Qh = " + Number(d.m_hourlyHeat) +
                           "/3600 = " + Number(d.m_hourlyHeatKw) + " kW"));
}

BookTable Results(const HotWaterDemand& d) {
  BookTable t = QuantityTable();
  // One BookQuantity picks both the decimals and the unit, so 72.69 under Heat prints as 72.7 with
  // kW. The value must already be in that unit, as nothing is converted.
  const auto row = [&](const char* name, const char* symbol, BookQuantity q, float value) {
    t.rows.push_back({name, symbol, BookFigure(q, value), PrecisionOf(q).unit});
  };
  row("设计小时热水量", "qrh", BookQuantity::WaterFlow, d.m_hourlyFlow);
  row("设计小时热水量", "qrh", BookQuantity::Flow, d.m_hourlyFlowM3);
  row("设计小时耗热量", "Qh", BookQuantity::HourlyHeat, d.m_hourlyHeat);
  row("设计小时耗热量", "Qh", BookQuantity::Heat, d.m_hourlyHeatKw);
  return t;
}

}  // namespace

// The run must hold a DemandRun, or std::get throws std::bad_variant_access.
BookChapter DemandChapter(const Calculation& calculation, const CalculationRun& run) {
  BookChapter chapter = ChapterStart(calculation.name, calculation.note);
  const DemandRun& demand = std::get<DemandRun>(run);
  const HotWaterDemand& d = demand.design;
  const bool calculated = demand.outcome == DemandOutcome::Calculated;
  chapter.blocks.push_back(HeadingBlock("计算参数"));
  chapter.blocks.push_back(TableBlock(Inputs(d, calculated)));
  // A failed run ends here with its message, so that no working or results are printed for it.
  if (!calculated) {
    chapter.standing = BookStanding::NotComputed;
    chapter.blocks.push_back(HeadingBlock("计算结果"));
    chapter.blocks.push_back(
        ParagraphBlock(std::string(DemandOutcomeMessage(demand.outcome)) + " 本计算未能进行。"));
    return chapter;
  }
  if (!demand.warnings.empty()) chapter.standing = BookStanding::WithNotes;
  chapter.blocks.push_back(HeadingBlock("计算过程"));
  AppendWorking(chapter, d);
  chapter.blocks.push_back(HeadingBlock("计算结果"));
  chapter.blocks.push_back(TableBlock(Results(d)));
  AppendRunNotes(chapter, demand.warnings);
  return chapter;
}

// The seven headings match the cells of DemandSummaryRow in number and order.
BookTable DemandSummaryColumns() {
  BookTable t;
  t.header = {
      "m", "qr L/(人·d)", "Kh", "T h", "qrh L/h", "Qh kW", "符合性（GB 50015-2019 §6.4.1）"};
  t.widths = {14, 16, 10, 10, 20, 20, 29};  // mm of the 155 mm the text is wide
  return t;
}

std::vector<std::string> DemandSummaryRow(const Calculation&, const CalculationRun& run) {
  const DemandRun& demand = std::get<DemandRun>(run);
  const HotWaterDemand& d = demand.design;
  std::vector<std::string> row = {Number(d.m_users), Number(d.m_quota), Number(d.m_hourlyFactor),
                                  Number(d.m_hours)};
  // Two blanks and the mark stand in for qrh, Qh and the compliance cell, so this row has seven
  // cells like a calculated one.
  if (demand.outcome != DemandOutcome::Calculated) {
    row.insert(row.end(), {"", "", StandingMark(BookStanding::NotComputed)});
    return row;
  }
  row.push_back(BookFigure(BookQuantity::WaterFlow, d.m_hourlyFlow));
  row.push_back(BookFigure(BookQuantity::Heat, d.m_hourlyHeatKw));
  row.push_back(demand.warnings.empty() ? "符合" : "不符合");
  return row;
}
