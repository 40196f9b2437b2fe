// The demand calculation: the inputs checked in the form's order, then qrh and Qh in double in
// the order written, each result rounded to single precision where it is stored.
#include "hotwater_demand/calculate_demand.h"

#include <cmath>
#include <optional>

#include "hotwater_demand/water_density_table.h"

namespace {

// Computes the hourly hot-water flow and heat of a demand record, or refuses it with the first
// input that fails. CheckInputs runs before anything is written, so a refused record stays as it
// was. After that each stored result feeds the next: flow gives heat, and these two give the kW
// and m3/h figures. RunDemand does this on a copy and adds the design notes only to a calculated
// case.
bool Positive(float value) { return std::isfinite(value) && value > 0; }

DemandOutcome CheckInputs(const HotWaterDemand& d) {
  if (!Positive(d.m_users)) return DemandOutcome::BadUsers;
  if (!Positive(d.m_quota)) return DemandOutcome::BadQuota;
  if (!Positive(d.m_hourlyFactor)) return DemandOutcome::BadHourlyFactor;
  // Exactly 24 hours passes.
  if (!Positive(d.m_hours) || d.m_hours > kMaxHoursPerDay) return DemandOutcome::BadHours;
  if (!std::isfinite(d.m_hotTemp)) return DemandOutcome::BadHotTemp;
  if (!std::isfinite(d.m_coldTemp)) return DemandOutcome::BadColdTemp;
  // Both temperatures are known to be finite here; equal ones are refused too, as they would give
  // zero heat.
  if (!(d.m_coldTemp < d.m_hotTemp)) return DemandOutcome::ColdNotBelowHot;
  if (d.m_densityGiven == 0 && !LookupWaterDensity(d.m_hotTemp)) {
    return DemandOutcome::DensityOffTable;
  }
  if (d.m_densityGiven != 0 && !Positive(d.m_density)) return DemandOutcome::BadDensity;
  if (!Positive(d.m_lossFactor)) return DemandOutcome::BadLossFactor;
  return DemandOutcome::Calculated;
}

}  // namespace

DemandOutcome CalculateDemand(HotWaterDemand& d) {
  const DemandOutcome outcome = CheckInputs(d);
  if (outcome != DemandOutcome::Calculated) return outcome;
  // The dereference relies on CheckInputs having refused every temperature for which the lookup
  // returns nothing.
  if (d.m_densityGiven == 0) d.m_density = *LookupWaterDensity(d.m_hotTemp);

  // The cast on the first factor carries the whole chain in double. Kh 3, 200 users, 100 L and 24
  // h give 3 × 200 × 100 / 24 = 2500 L/h.
  const double flow = double(d.m_hourlyFactor) * d.m_users * d.m_quota / d.m_hours;
  d.m_hourlyFlow = static_cast<float>(flow);
  // Starts from the stored, rounded flow, not from the double above, so the heat agrees with the
  // recorded flow. 2500 L/h from 10 to 60 °C at 0.9832 kg/L and Cγ 1.10 gives about 566040 kJ/h,
  // or 157.2 kW.
  const double heat = double(d.m_hourlyFlow) * kWaterHeatCapacity *
                      (double(d.m_hotTemp) - d.m_coldTemp) * d.m_density * d.m_lossFactor;
  d.m_hourlyHeat = static_cast<float>(heat);
  d.m_hourlyHeatKw = static_cast<float>(d.m_hourlyHeat / kSecondsPerHour);
  d.m_hourlyFlowM3 = static_cast<float>(d.m_hourlyFlow / kLitresPerCubicMetre);
  return DemandOutcome::Calculated;
}

DemandRun RunDemand(const HotWaterDemand& design) {
  DemandRun run;
  run.design = design;
  run.outcome = CalculateDemand(run.design);
  if (run.outcome == DemandOutcome::Calculated) run.warnings = DemandDesignNotes(run.design);
  return run;
}

const char* DemandOutcomeMessage(DemandOutcome o) {
  switch (o) {
    case DemandOutcome::BadUsers:
      return "用水计算单位数m应为正数!";
    case DemandOutcome::BadQuota:
      return "热水用水定额qr应为正数!";
    case DemandOutcome::BadHourlyFactor:
      return "小时变化系数Kh应为正数!";
    case DemandOutcome::BadHours:
      return "每日使用时间T应大于0且不大于24小时!";
    case DemandOutcome::BadHotTemp:
      return "热水温度tr应为有限数值!";
    case DemandOutcome::BadColdTemp:
      return "冷水温度tl应为有限数值!";
    case DemandOutcome::ColdNotBelowHot:
      return "冷水温度tl应低于热水温度tr!";
    case DemandOutcome::DensityOffTable:
      return "热水温度tr不在密度表的40~100度之内，请给出热水密度ρr!";
    case DemandOutcome::BadDensity:
      return "热水密度ρr应为正数!";
    case DemandOutcome::BadLossFactor:
      return "热损失系数Cγ应为正数!";
    case DemandOutcome::Calculated:
      break;
  }
  return "";
}
