// The ranges a hot-water design is expected to keep, one rule a row: the factors the report's own
// text recommends and the fuels' calorific values and heater efficiencies of the parameter notes.
#pragma once

#include <vector>

#include "hotwater/hot_water_design.h"
#include "hotwater/hot_water_warnings.h"
#include "hotwater/input_ranges.h"

inline constexpr int kAnyFuel = -1;

struct HotWaterDesignRule {
  HotWaterQuantity quantity;  // the input it judges
  float HotWaterDesign::*member;
  // Inclusive; each bound is the float a field reads its decimal text as, so that a typed bound
  // passes.
  InputRange range;
  int fuel;  // the fuel list's entry the range belongs to, or kAnyFuel
  HotWaterRuleSource source;
  HotWaterWarningKind kind;  // the sentence that tells it
};

// Where the parameter notes give a single figure (heavy oil's and electricity's calorific value)
// there is no range, and no rule. K has none either: the notes' coefficients depend on the
// heater's construction and velocities, which the form does not ask for.
inline constexpr HotWaterDesignRule kHotWaterDesignRules[] = {
    // Section 3 of the report: "一般采用1.1~1.2", "一般采用0.6~0.8".
    {HotWaterQuantity::LossFactor,
     &HotWaterDesign::m_lossFactor,
     {1.1f, 1.2f},
     kAnyFuel,
     HotWaterRuleSource::ReportText,
     HotWaterWarningKind::OutsideRecommendedRange},
    {HotWaterQuantity::ScaleFactor,
     &HotWaterDesign::m_scaleFactor,
     {0.6f, 0.8f},
     kAnyFuel,
     HotWaterRuleSource::ReportText,
     HotWaterWarningKind::OutsideRecommendedRange},
    // Section 4: "一般取小时耗热量的5~10%", "一般取5~15°C".
    {HotWaterQuantity::PipeLossPercent,
     &HotWaterDesign::m_pipeLossPercent,
     {5.0f, 10.0f},
     kAnyFuel,
     HotWaterRuleSource::ReportText,
     HotWaterWarningKind::OutsideRecommendedRange},
    {HotWaterQuantity::PipeTempDrop,
     &HotWaterDesign::m_pipeTempDrop,
     {5.0f, 15.0f},
     kAnyFuel,
     HotWaterRuleSource::ReportText,
     HotWaterWarningKind::OutsideRecommendedRange},
    // The notes' fuel table, by the fuel list's entries: 煤, 重油, 城市煤气, 天然气, 电.
    {HotWaterQuantity::CalorificValue,
     &HotWaterDesign::m_calorificValue,
     {4648.0f, 6973.0f},
     0,
     HotWaterRuleSource::ParameterNotes,
     HotWaterWarningKind::OutsideFuelRange},
    {HotWaterQuantity::HeaterEfficiency,
     &HotWaterDesign::m_heaterEfficiency,
     {35.0f, 65.0f},
     0,
     HotWaterRuleSource::ParameterNotes,
     HotWaterWarningKind::OutsideFuelRange},
    {HotWaterQuantity::HeaterEfficiency,
     &HotWaterDesign::m_heaterEfficiency,
     {50.0f, 70.0f},
     1,
     HotWaterRuleSource::ParameterNotes,
     HotWaterWarningKind::OutsideFuelRange},
    {HotWaterQuantity::CalorificValue,
     &HotWaterDesign::m_calorificValue,
     {4183.0f, 12783.0f},
     2,
     HotWaterRuleSource::ParameterNotes,
     HotWaterWarningKind::OutsideFuelRange},
    {HotWaterQuantity::HeaterEfficiency,
     &HotWaterDesign::m_heaterEfficiency,
     {65.0f, 75.0f},
     2,
     HotWaterRuleSource::ParameterNotes,
     HotWaterWarningKind::OutsideFuelRange},
    {HotWaterQuantity::CalorificValue,
     &HotWaterDesign::m_calorificValue,
     {9297.0f, 12783.0f},
     3,
     HotWaterRuleSource::ParameterNotes,
     HotWaterWarningKind::OutsideFuelRange},
    {HotWaterQuantity::HeaterEfficiency,
     &HotWaterDesign::m_heaterEfficiency,
     {65.0f, 75.0f},
     3,
     HotWaterRuleSource::ParameterNotes,
     HotWaterWarningKind::OutsideFuelRange},
    {HotWaterQuantity::HeaterEfficiency,
     &HotWaterDesign::m_heaterEfficiency,
     {70.0f, 80.0f},
     4,
     HotWaterRuleSource::ParameterNotes,
     HotWaterWarningKind::OutsideFuelRange},
};

// The value is outside the rule's range; a NaN is outside none (its result tells of it).
constexpr bool BreaksRule(const HotWaterDesignRule& rule, const HotWaterDesign& d, int fuel) {
  const float value = d.*rule.member;
  return (rule.fuel == kAnyFuel || rule.fuel == fuel) &&
         (value < rule.range.min || value > rule.range.max);
}

// Inline, so that a run within every range costs a few comparisons and no call; unrolled, the
// table's constants fold into straight comparisons (bench/bench_main.cpp has the measurements).
inline bool AnyHotWaterRuleBroken(const HotWaterDesign& d, int fuel) {
  bool broken = false;
#pragma GCC unroll 16
  for (const HotWaterDesignRule& rule : kHotWaterDesignRules) broken |= BreaksRule(rule, d, fuel);
  return broken;
}

// Appends to a run's warnings the notes of the case d with the fuel list's entry `fuel`
// selected, in the table's order: one for each rule whose range d leaves on an input the case
// reads, standing for the results that input reaches. An input that a warning of the calculation
// already names (a zero divisor, a value that is not finite) gets no note besides.
void AddHotWaterDesignNotes(const HotWaterDesign& d, int fuel,
                            std::vector<HotWaterWarning>& warnings);
