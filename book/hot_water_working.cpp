// The five steps of the hot-water working. Every number is printed with the calculation report's
// own digits (report/calculation_report.cpp), so that the book and the report agree; each
// substituted line, evaluated as printed, gives the value printed after it.
#include "book/hot_water_working.h"

#include <array>

#include "book/chapter_parts.h"
#include "book/display_precision.h"
#include "book/run_notes.h"
#include "hotwater/steam_table.h"
#include "platform/core/format.h"

namespace {

// By HotWaterQuantity: the step that reads an input or gives a result.
constexpr std::array<int, 20> kStepOfQuantity{1, 1, 1, 3, 3, 3, 4, 4, 4, 2,
                                              2, 2, 5, 5, 2, 1, 2, 3, 4, 5};

// The legend of G's formula for both media: the 1.15 is the calculation's fixed allowance.
constexpr const char kMediumLegend[] =
    "其中 1.15 为热媒耗量的固定附加系数（不随系统热损失系数 C 变化）；Q 为小时耗热量 [kW]；";

// A difference as the working writes it: a minus sign between its two terms.
std::string Difference(const char* format, double a, double b) {
  // Both terms go through the same one-value format. A negative second term keeps its own sign, so
  // 10 and -5 print as "10.0 − -5.0".
  return Format(format, a) + " − " + Format(format, b);
}

// The factor 1000 turns m³/h into kg/h and 3600 turns kJ/h into kW. For 5 m³/h heated from 10 to
// 60 °C the line reads 4.19×1000×5.000×(60.0 − 10.0)/3600 = 290.972 kW. The value after the equals
// sign is the run's own, not recomputed here, so the constants in the text must follow the
// calculation's.
void HourlyHeat(std::vector<BookBlock>& b, const HotWaterDesign& d) {
  b.push_back(SubheadingBlock("1、小时耗热量计算"));
  b.push_back(FormulaBlock("Q = c·m·Δt/3600 [kW]"));
  b.push_back(
      FormulaBlock("其中 c 为水的比热，4.19 kJ/(kg·°C)；m 为最大时热水用量 [kg/h]；"
                   "Δt 为冷热水温差 th − tc [°C]"));
  b.push_back(FormulaBlock(Format("Q = 4.19×1000×%.3f×(", d.m_maxHourlyFlow) +
                           Difference("%.1f", d.m_hotTemp, d.m_coldTemp) +
                           Format(")/3600 = %.3f kW", d.m_hourlyHeat)));
}

// How Ts and Δi were found: at the gauge pressure, or at the table's end row that stands for a
// pressure outside it.
std::string SteamLookup(const std::vector<HotWaterWarning>& warnings) {
  // These three kinds mean that the entered pressure was not the one looked up; values[1] then
  // holds the gauge pressure of the row used. Without such a warning the values belong to the
  // entered pressure.
  for (const HotWaterWarning& w : warnings) {
    if (w.kind == HotWaterWarningKind::SteamPressureBelowTable ||
        w.kind == HotWaterWarningKind::SteamPressureAboveTable ||
        w.kind == HotWaterWarningKind::SteamPressureNotANumber) {
      return Format("饱和蒸汽表中无此压力，按表端 %.2f MPa（表压）查得：", w.values[1]);
    }
  }
  return "按表压查饱和蒸汽表：";
}

// Prints the Ts and Δi that the run already used instead of looking them up again, so the
// substituted line belongs to the printed G. Q in kW times 3600 is kJ/h, and dividing by kJ/kg
// leaves kg/h: with Q = 290.97 and Δi = 2100.0, 1.15×3600×290.97/2100.0 = 573.63 kg/h.
void SteamConsumption(std::vector<BookBlock>& b, const HotWaterDesign& d,
                      const SaturatedSteam& steam, const std::vector<HotWaterWarning>& warnings) {
  b.push_back(
      FormulaBlock(Format("采用蒸汽作为热媒，蒸汽压力 P = %.2f MPa（表压），即绝对压力 "
                          "%.2f MPa",
                          d.m_steamPressure, d.m_steamPressure + kAtmosphere)));
  b.push_back(
      FormulaBlock(SteamLookup(warnings) + Format("饱和温度 Ts = %.1f °C，汽化潜热 Δi = %.1f kJ/kg",
                                                  steam.saturationTemp, steam.latentHeat)));
  b.push_back(FormulaBlock("G = 1.15×3600·Q/Δi [kg/h]"));
  b.push_back(FormulaBlock(std::string(kMediumLegend) + "Δi 为汽化潜热 [kJ/kg]"));
  b.push_back(FormulaBlock(Format("G = 1.15×3600×%.2f/%.1f = %.2f kg/h", d.m_hourlyHeat,
                                  steam.latentHeat, d.m_mediumConsumption)));
}

// The same heat balance as for steam, with c·Δt of the water in place of the latent heat. The
// result is given in L/h, a kilogram of water being taken as a litre.
void WaterConsumption(std::vector<BookBlock>& b, const HotWaterDesign& d) {
  b.push_back(
      FormulaBlock(Format("采用高温热水作为热媒，进水温度 tin = %.1f °C，出水温度 "
                          "tout = %.1f °C",
                          d.m_mediumInTemp, d.m_mediumOutTemp)));
  b.push_back(FormulaBlock("G = 1.15×3600·Q/(c·Δt) [L/h]"));
  b.push_back(
      FormulaBlock(std::string(kMediumLegend) + "c = 4.19 kJ/(kg·°C)；Δt = tin − tout [°C]"));
  // Both floats are widened before the subtraction, so the printed difference is not rounded to
  // float first. For 90 and 70 °C with Q = 290.97 kW, G = 1.15×3600×290.97/(4.19×20.0) = 14374.89
  // L/h.
  b.push_back(FormulaBlock(Format("G = 1.15×3600×%.2f/(4.19×%.1f) = %.2f L/h", d.m_hourlyHeat,
                                  double{d.m_mediumInTemp} - double{d.m_mediumOutTemp},
                                  d.m_mediumConsumption)));
}

void MediumConsumption(std::vector<BookBlock>& b, const HotWaterRun& run) {
  b.push_back(SubheadingBlock("2、热媒耗量计算"));
  // The branch follows the presence of steam values in the run, not m_mediumKind, so the
  // dereference has something to read. TemperatureDifference chooses its T1 and T2 text by the
  // same test.
  if (run.working.steam) {
    SteamConsumption(b, run.design, *run.working.steam, run.working.warnings);
  } else {
    WaterConsumption(b, run.design);
  }
}

// The temperature difference as stage 3 takes it: the arithmetic mean for a storage heater,
// the logarithmic mean of the two end differences for an instantaneous one.
void TemperatureDifference(std::vector<BookBlock>& b, const HotWaterRun& run) {
  // The medium's two ends come from MediumEndTemperatures, which gets the run's steam values, and
  // the mean dt is the run's own. Only the substituted terms are put together here, so they must
  // follow the formula the calculation used for dt.
  const HotWaterDesign& d = run.design;
  const MediumEnds ends = MediumEndTemperatures(d, run.working.steam);
  const char* medium = run.working.steam ? "T1 = T2 = Ts" : "T1 = tin，T2 = tout";
  const double dt = run.working.tempDifference;
  if (d.m_heaterKind == 0) {
    b.push_back(FormulaBlock(std::string("容积式加热器取算术平均温差：Δt = (T1 + T2)/2 − "
                                         "(tc + th)/2，") +
                             medium));
    // With the medium at 90 and 70 °C and the water at 10 and 60 °C this gives 80 − 35 = 45.0 °C.
    b.push_back(FormulaBlock(Format("Δt = (%.1f + %.1f)/2 − (%.1f + %.1f)/2 = %.1f °C", ends.first,
                                    ends.second, d.m_coldTemp, d.m_hotTemp, dt)));
    return;
  }
  b.push_back(FormulaBlock(
      std::string("即热式加热器取对数平均温差：Δt = (Δta − Δtb)/ln(Δta/Δtb)，") + medium));
  b.push_back(
      FormulaBlock("本计算将热媒进口 T1 与冷水 tc 作为一端、热媒出口 T2 与热水 th "
                   "作为另一端配对（顺流配对）"));
  // The two end differences are formed again for printing, paired as the line above says: inlet
  // with cold water, outlet with hot. For a medium at 90 and 70 °C and water at 10 and 60 °C they
  // are 80 and 10, and the mean is 70/ln 8 = 33.7 °C. Pairing them the other way round would print
  // terms that do not lead to dt.
  const double a = ends.first - d.m_coldTemp;
  const double c = ends.second - d.m_hotTemp;
  b.push_back(FormulaBlock("Δta = T1 − tc = " + Difference("%.1f", ends.first, d.m_coldTemp) +
                           Format(" = %.1f °C", a)));
  b.push_back(FormulaBlock("Δtb = T2 − th = " + Difference("%.1f", ends.second, d.m_hotTemp) +
                           Format(" = %.1f °C", c)));
  b.push_back(FormulaBlock("Δt = (" + Difference("%.1f", a, c) +
                           Format(")/ln(%.1f/%.1f) = %.1f °C", a, c, dt)));
}

// The temperature difference comes first because the formula for F divides by it. Q is held in kW
// but K is per watt, hence the factor 1000. With C = 1.1, Q = 290972 W, ε = 0.7, K = 1000 and Δt =
// 45, F = 320069/31500 = 10.16 m².
void TransferArea(std::vector<BookBlock>& b, const HotWaterRun& run) {
  const HotWaterDesign& d = run.design;
  b.push_back(SubheadingBlock("3、传热面积计算"));
  TemperatureDifference(b, run);
  b.push_back(FormulaBlock("F = C·Q/(ε·K·Δt) [m²]"));
  b.push_back(
      FormulaBlock("其中 C 为系统热损失系数，一般采用 1.1～1.2；Q 为小时耗热量 [W]；"
                   "ε 为水垢和热媒不均匀影响传热效率的系数，一般采用 0.6～0.8；"
                   "K 为传热系数 [W/(m²·°C)]；Δt 为热媒与被加热水的计算温差 [°C]"));
  b.push_back(FormulaBlock(Format("F = %.2f×%.0f/(%.2f×%.1f×%.1f) = %.2f m²", d.m_lossFactor,
                                  double{d.m_hourlyHeat} * 1000, d.m_scaleFactor, d.m_transferCoeff,
                                  run.working.tempDifference, d.m_transferArea)));
}

// In Qx, 3.6 is 3600 s/h over 1000 kg/m³. The form holds both shares as percentages, while the
// lines substitute them as fractions through ScaledFieldText. With Q = 290.97 kW, a 5% loss and a
// 10 °C drop, Qx = 3.6×290.97×0.05/(4.19×10.0) = 1.25 m³/h.
void Circulation(std::vector<BookBlock>& b, const HotWaterRun& run) {
  const HotWaterDesign& d = run.design;
  const CirculationFlows& flows = run.working.circulation;
  b.push_back(SubheadingBlock("4、循环流量计算"));
  b.push_back(ParagraphBlock("(1) 系统循环流量"));
  b.push_back(FormulaBlock("Qx = 3.6·Qs/(c·Δt) [m³/h]"));
  b.push_back(
      FormulaBlock("其中 Qs = Q·P 为配水管道热损失 [kW]，P 一般取小时耗热量的 5%～10%；"
                   "c = 4.19 kJ/(kg·°C)；Δt 为配水管道热水温度差，一般取 5～15 °C"));
  b.push_back(FormulaBlock(Format("Qx = 3.6×%.2f×", d.m_hourlyHeat) +
                           ScaledFieldText(d.m_pipeLossPercent, 2, 2) +
                           Format("/(4.19×%.1f) = %.2f m³/h", d.m_pipeTempDrop, flows.system)));
  b.push_back(ParagraphBlock("(2) 循环附加流量"));
  // With 15% of 5 m³/h, Qf = 0.15×5.000 = 0.75 m³/h.
  b.push_back(
      FormulaBlock(Format("Qf = X·Qmax，X 取最大时热水用量的 %.1f%%：Qf = ", d.m_extraFlowPercent) +
                   ScaledFieldText(d.m_extraFlowPercent, 2, 2) +
                   Format("×%.3f = %.2f m³/h", d.m_maxHourlyFlow, flows.extra)));
  b.push_back(ParagraphBlock("(3) 水泵循环流量"));
  b.push_back(FormulaBlock(Format("Qx + Qf = %.2f + %.2f = %.2f m³/h", flows.system, flows.extra,
                                  flows.system + flows.extra)));
}

// The efficiency is stored in percent and shown both ways, since the formula needs the fraction. Q
// in W over H in W·h per unit of fuel leaves units per hour: 290972/(5000.0×0.800) = 72.7 for a
// fuel sold by the kilogram.
void FuelConsumption(std::vector<BookBlock>& b, const HotWaterDesign& d, const FuelEntry& fuel) {
  const std::string unit = CalorificValueUnit(fuel);
  b.push_back(SubheadingBlock("5、燃料耗量计算"));
  b.push_back(FormulaBlock("Gr = Q/(H·E)"));
  b.push_back(FormulaBlock("其中 Q 为小时耗热量 [W]；H 为燃料发热量 [" + unit + "]；" +
                           Format("E 为加热器效率，%.1f%%，以小数计 %.3f", d.m_heaterEfficiency,
                                  double{d.m_heaterEfficiency} / 100)));
  // For electricity the same division gives a power, not an hourly amount, so the reader gets an
  // extra line on how H is meant. With H = 1000 and E = 0.95, 290972 W needs 306.3 kW.
  if (std::string_view(FuelConsumptionUnit(fuel)) == "kW") {
    b.push_back(
        FormulaBlock("电的发热量 H 为每 kW·h 电能供给的热量 [W·h]，即每 kW 电功率供热 "
                     "[W]；Q 以 W 计除以 H·E，得所需电功率 [kW]"));
  }
  b.push_back(FormulaBlock(Format("Gr = %.0f/(%.1f×%.3f) = %.1f ", double{d.m_hourlyHeat} * 1000,
                                  d.m_calorificValue, double{d.m_heaterEfficiency} / 100,
                                  d.m_fuelConsumption) +
                           FuelConsumptionUnit(fuel) + "（" + fuel.reportLabel + "）"));
}

}  // namespace

// The three temperature-difference kinds go to step 3 whatever quantity they carry, because Δt is
// worked out there. The others are placed by kStepOfQuantity, indexed with the enumerator's
// number: a new or moved HotWaterQuantity needs the table changed with it, as operator[] does not
// check the range.
int HotWaterStepOf(const HotWaterWarning& warning) {
  switch (warning.kind) {
    case HotWaterWarningKind::MeanDifferenceNotPositive:
    case HotWaterWarningKind::ColdEndDifferenceNotPositive:
    case HotWaterWarningKind::HotEndDifferenceNotPositive:
      return 3;
    default:
      return kStepOfQuantity[static_cast<std::size_t>(warning.quantity)];
  }
}

// The order of calls is the order on the page, all into one vector: each step's lines, then the
// notes that HotWaterStepOf assigns to that step. The table and the switch give steps 1 to 5, and
// each has its AppendStepNotes call here; a sixth step would need its own, or its notes would be
// missing from the working.
std::vector<BookBlock> HotWaterWorkingBlocks(const HotWaterRun& run, const FuelEntry& fuel) {
  std::vector<BookBlock> b;
  const auto& warnings = run.working.warnings;
  HourlyHeat(b, run.design);
  AppendStepNotes(b, warnings, 1, HotWaterStepOf);
  MediumConsumption(b, run);
  AppendStepNotes(b, warnings, 2, HotWaterStepOf);
  TransferArea(b, run);
  AppendStepNotes(b, warnings, 3, HotWaterStepOf);
  Circulation(b, run);
  AppendStepNotes(b, warnings, 4, HotWaterStepOf);
  FuelConsumption(b, run.design, fuel);
  AppendStepNotes(b, warnings, 5, HotWaterStepOf);
  return b;
}
