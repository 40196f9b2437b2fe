// The hot-water chapter and its summary row: the inputs as the form holds them, the working, and
// the results to the book's precisions, the same figures in both.
#include "book/hot_water_chapter.h"

#include <array>

#include "book/chapter_parts.h"
#include "book/display_precision.h"
#include "book/fuel_units.h"
#include "book/hot_water_working.h"
#include "book/run_notes.h"
#include "platform/core/field_text.h"
#include "platform/core/format.h"

namespace {

// Input cells hold the form's field text and bypass BookFigure, whose precisions are meant for
// results.
std::string Number(float v) { return FieldTextFromFloat(v); }

const char* MediumName(const HotWaterDesign& d) {
  return d.m_mediumKind == 0 ? "蒸汽" : "高温热水";
}

// Tests m_mediumKind just as MediumName does, so the medium's name and the unit of G agree. 0 is
// steam and any other value is high-temperature water.
BookQuantity MediumQuantity(const HotWaterDesign& d) {
  return d.m_mediumKind == 0 ? BookQuantity::SteamFlow : BookQuantity::WaterFlow;
}

// The unit text decides the quantity, compared through a string_view because comparing two const
// char* would compare addresses. "m³/h" is what is left after "kW" and "kg/h", so a fourth unit in
// the fuel table would print as a volume until it gets its own case here.
BookQuantity FuelQuantity(const FuelEntry& fuel) {
  const std::string_view unit = FuelConsumptionUnit(fuel);
  if (unit == "kW") return BookQuantity::ElectricPower;
  return unit == "kg/h" ? BookQuantity::FuelMass : BookQuantity::FuelVolume;
}

// fuel may be null, when the stored index matches no catalogue entry. The table is still built in
// full, with the fuel's name and the unit of H left blank.
BookTable Inputs(const HotWaterDesign& d, const FuelEntry* fuel) {
  BookTable t = QuantityTable();
  // Value and unit are taken by value and moved into the row, so temporaries from Number are not
  // copied again.
  const auto row = [&t](const char* name, const char* symbol, std::string value, std::string unit) {
    t.rows.push_back({name, symbol, std::move(value), std::move(unit)});
  };
  row("最大时热水用量", "Qmax", Number(d.m_maxHourlyFlow), "m³/h");
  row("热水温度", "th", Number(d.m_hotTemp), "°C");
  row("冷水温度", "tc", Number(d.m_coldTemp), "°C");
  row("热媒型式", "", MediumName(d), "");
  // Shows just the fields the chosen medium uses: the gauge pressure for steam, the two water
  // temperatures otherwise. The form's values for the other medium stay out of the book.
  if (d.m_mediumKind == 0) {
    row("蒸汽压力", "P", Number(d.m_steamPressure), "MPa（表压）");
  } else {
    row("热媒进水温度", "tin", Number(d.m_mediumInTemp), "°C");
    row("热媒出水温度", "tout", Number(d.m_mediumOutTemp), "°C");
  }
  row("加热方式", "", d.m_heaterKind == 0 ? "容积式" : "即热式", "");
  row("系统热损失系数", "C", Number(d.m_lossFactor), "");
  row("水垢系数", "ε", Number(d.m_scaleFactor), "");
  row("传热系数", "K", Number(d.m_transferCoeff), "W/(m²·°C)");
  row("配水管道热损失占小时耗热量", "", Number(d.m_pipeLossPercent), "%");
  row("配水管道热水温差", "Δt", Number(d.m_pipeTempDrop), "°C");
  row("循环附加流量占最大时用量", "", Number(d.m_extraFlowPercent), "%");
  row("燃料", "", fuel ? fuel->listLabel : "", "");
  row("燃料发热量", "H", Number(d.m_calorificValue), fuel ? CalorificValueUnit(*fuel) : "");
  row("加热器效率", "E", Number(d.m_heaterEfficiency), "%");
  return t;
}

// The notes (0-based) that undo a result: the calculation's own warnings that stand on it.
std::string ResultMark(const HotWaterRun& run, HotWaterQuantity result) {
  // The collected numbers are positions in the run's whole warnings vector, the same vector
  // AppendRunNotes is given, so skipped entries still count. With a design-rule warning at 0 and
  // one that undoes F at 1, F is marked with note 1 (0-based), not 0. A broken design rule leaves
  // the figure itself standing and gives no mark.
  std::vector<std::size_t> notes;
  const auto& warnings = run.working.warnings;
  for (std::size_t i = 0; i < warnings.size(); ++i) {
    if (!warnings[i].IsDesignRule() && warnings[i].Affects(result)) notes.push_back(i);
  }
  return NoteMark(notes);
}

// A result to the book's precision: the quantity it is printed as, and its value.
struct HotWaterFigure {
  BookQuantity quantity;
  double value;
};

// Q, G, F, Qx, Qf, Qx + Qf and Gr, in the order of the results table.
std::array<HotWaterFigure, 7> Figures(const HotWaterRun& run, const FuelEntry& fuel) {
  // The order is a contract: Results pairs each entry with kResultLines by index, and
  // HotWaterSummaryRow picks entries 0, 1, 2, 5 and 6 by number. Qx + Qf is added before rounding;
  // at one decimal, 1.04 and 1.04 would print as 1.0 and 1.0, with 2.1 as their sum.
  const HotWaterDesign& d = run.design;
  const CirculationFlows& flows = run.working.circulation;
  return {{{BookQuantity::Heat, d.m_hourlyHeat},
           {MediumQuantity(d), d.m_mediumConsumption},
           {BookQuantity::Area, d.m_transferArea},
           {BookQuantity::Flow, flows.system},
           {BookQuantity::Flow, flows.extra},
           {BookQuantity::Flow, flows.system + flows.extra},
           {FuelQuantity(fuel), d.m_fuelConsumption}}};
}

// The fixed texts of one results row; the value and its unit come from the figure at the same
// index.
struct ResultLine {
  const char* name;
  const char* symbol;
  HotWaterQuantity result;  // what a note that undoes it names
};

// Must keep the order and length of Figures. The three circulation rows share one
// HotWaterQuantity, so a warning that undoes the circulation flow marks Qx, Qf and their sum
// alike.
constexpr ResultLine kResultLines[] = {
    {"小时耗热量", "Q", HotWaterQuantity::HourlyHeat},
    {"热媒耗量", "G", HotWaterQuantity::MediumConsumption},
    {"传热面积", "F", HotWaterQuantity::TransferArea},
    {"系统循环流量", "Qx", HotWaterQuantity::CirculationFlow},
    {"循环附加流量", "Qf", HotWaterQuantity::CirculationFlow},
    {"水泵循环流量", "Qx+Qf", HotWaterQuantity::CirculationFlow},
    {"燃料耗量", "Gr", HotWaterQuantity::FuelConsumption},
};

// Joins the two parallel lists row by row. The note mark is appended to the figure's own cell, and
// the unit comes from the quantity's precision, so G and Gr change unit with the medium and the
// fuel.
BookTable Results(const HotWaterRun& run, const FuelEntry& fuel) {
  const auto figures = Figures(run, fuel);
  BookTable t = QuantityTable();
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const auto [quantity, value] = figures[i];
    const ResultLine& line = kResultLines[i];
    t.rows.push_back({line.name, line.symbol,
                      BookFigure(quantity, value) + ResultMark(run, line.result),
                      PrecisionOf(quantity).unit});
  }
  return t;
}

// Looks the fuel up by the index in the saved inputs, not in the run. The result is null for an
// index outside the catalogue, and callers test it before any dereference.
const FuelEntry* FuelOf(const Calculation& calculation) {
  return LookupFuel(calculation.As<HotWaterInputs>().fuel);
}

}  // namespace

// The run must hold a HotWaterRun, or std::get throws. The inputs table is written before the fuel
// is checked, so even a chapter that cannot be computed shows what was entered.
BookChapter HotWaterChapter(const Calculation& calculation, const CalculationRun& run) {
  BookChapter chapter = ChapterStart(calculation.name, calculation.note);
  const HotWaterRun& hotWater = std::get<HotWaterRun>(run);
  const FuelEntry* fuel = FuelOf(calculation);
  chapter.blocks.push_back(HeadingBlock("计算参数"));
  chapter.blocks.push_back(TableBlock(Inputs(hotWater.design, fuel)));
  // The units of H and Gr come from the fuel, so without one neither working nor results can be
  // written. The chapter ends here with the offending index named, and the code below may
  // dereference fuel.
  if (!fuel) {
    chapter.standing = BookStanding::NotComputed;
    chapter.blocks.push_back(ParagraphBlock(
        Format("燃料序号%d不在燃料表中，本计算无法列出。", calculation.As<HotWaterInputs>().fuel)));
    return chapter;
  }
  // Any warning counts here, design rules included, while the marks in the results table leave
  // design rules out. A chapter can therefore stand "with notes" although no figure is marked.
  if (!hotWater.working.warnings.empty()) chapter.standing = BookStanding::WithNotes;
  // AppendLinkWorking finds its insertion point by this exact text; if the two differ, its lines
  // land at the chapter's end.
  chapter.blocks.push_back(HeadingBlock("计算过程"));
  std::vector<BookBlock> working = HotWaterWorkingBlocks(hotWater, *fuel);
  chapter.blocks.insert(chapter.blocks.end(), std::make_move_iterator(working.begin()),
                        std::make_move_iterator(working.end()));
  chapter.blocks.push_back(HeadingBlock("计算结果"));
  chapter.blocks.push_back(TableBlock(Results(hotWater, *fuel)));
  AppendRunNotes(chapter, hotWater.working.warnings);
  return chapter;
}

// Header and widths go in pairs, eight of each, and HotWaterSummaryRow must return eight cells to
// match. G and Gr carry no unit in the header because theirs varies by row. The widths add up to
// 119 mm.
BookTable HotWaterSummaryColumns() {
  BookTable t;
  t.header = {"Qmax m³/h", "热媒", "Q kW", "G", "F m²", "Qx+Qf m³/h", "Gr", "提示"};
  t.widths = {13, 13, 12, 20, 12, 14, 20, 15};  // mm of the 155 mm the text is wide
  return t;
}

// Builds two cells that need no fuel, then six more on either path, so the row has eight cells
// whether or not the fuel is found.
std::vector<std::string> HotWaterSummaryRow(const Calculation& calculation,
                                            const CalculationRun& run) {
  const HotWaterRun& hotWater = std::get<HotWaterRun>(run);
  const HotWaterDesign& d = hotWater.design;
  // A linked flow is a computed one: the schedule gives it to its quantity's precision.
  std::vector<std::string> row = {BookFigure(BookQuantity::Flow, d.m_maxHourlyFlow), MediumName(d)};
  const FuelEntry* fuel = FuelOf(calculation);
  if (!fuel) {
    // Five blanks stand for Q, G, F, Qx+Qf and Gr, and the sixth cell says why they are blank.
    row.insert(row.end(), {"", "", "", "", "", StandingMark(BookStanding::NotComputed)});
    return row;
  }
  const auto figures = Figures(hotWater, *fuel);
  // The columns whose unit varies with the medium or the fuel carry it in their cells.
  const auto figure = [&figures](std::size_t i) {
    return BookFigure(figures[i].quantity, figures[i].value);
  };
  const auto withUnit = [&figures](std::size_t i) {
    return BookFigureWithUnit(figures[i].quantity, figures[i].value);
  };
  // The indices follow Figures: Q, G, F, Qx+Qf and Gr. Entries 3 and 4, the two parts of the
  // circulation flow, have no column here.
  row.insert(row.end(), {figure(0), withUnit(1), figure(2), figure(5), withUnit(6)});
  const bool notes = !hotWater.working.warnings.empty();
  row.push_back(notes ? StandingMark(BookStanding::WithNotes) : "无提示");
  return row;
}
