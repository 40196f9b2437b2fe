// The conditions of a finished hot-water run that its user must know of: a steam pressure the
// steam table does not hold, a temperature difference at or below zero, a result that is not a
// finite number, and an input outside the range the design rules recommend for it. Numbers only;
// the words are composed by whoever shows them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "hotwater/hot_water_design.h"
#include "hotwater/steam_table.h"

// The inputs and results a warning names, and the steam's saturation temperature.
enum class HotWaterQuantity : unsigned char {
  MaxHourlyFlow = 0,
  HotTemp = 1,
  ColdTemp = 2,
  LossFactor = 3,
  ScaleFactor = 4,
  TransferCoeff = 5,
  PipeLossPercent = 6,
  PipeTempDrop = 7,
  ExtraFlowPercent = 8,
  MediumOutTemp = 9,
  MediumInTemp = 10,
  SteamPressure = 11,
  HeaterEfficiency = 12,
  CalorificValue = 13,
  SaturationTemp = 14,  // Ts, the medium's temperature with steam
  HourlyHeat = 15,
  MediumConsumption = 16,
  TransferArea = 17,
  CirculationFlow = 18,
  FuelConsumption = 19,
};

// The five results in the order of the calculation and the form.
inline constexpr HotWaterQuantity kHotWaterResults[] = {
    HotWaterQuantity::HourlyHeat, HotWaterQuantity::MediumConsumption,
    HotWaterQuantity::TransferArea, HotWaterQuantity::CirculationFlow,
    HotWaterQuantity::FuelConsumption};

// What each kind holds in `values`, in that order; `quantity` is the input or result it names.
enum class HotWaterWarningKind : unsigned char {
  // The gauge pressure given, the gauge pressure of the end row taken in its place, the gauge
  // pressures of the table's first and last rows (MPa).
  SteamPressureBelowTable = 1,
  SteamPressureAboveTable = 2,
  SteamPressureNotANumber = 3,
  HotNotAboveCold = 4,            // th, tc (°C): Q is 0 or negative
  MediumInletNotAboveOutlet = 5,  // tin, tout (°C) of the heating water
  // Storage heater, Δt ≤ 0: the medium's mean temperature, the water's (°C); `quantity` names
  // the medium's inlet temperature or, with steam, Ts.
  MeanDifferenceNotPositive = 6,
  // Instantaneous heater: T1 − tc ≤ 0, values T1, tc; T2 − th ≤ 0, values T2, th (°C).
  // `quantity` names T1 or T2: the medium's inlet or outlet temperature, or Ts.
  ColdEndDifferenceNotPositive = 7,
  HotEndDifferenceNotPositive = 8,
  InputNotFinite = 9,    // a result is not finite as the input `quantity` is not: its value
  InputZero = 10,        // a result is not finite as the input `quantity`, a divisor, is zero
  ResultNotFinite = 11,  // the result `quantity` is beyond the float range: its value
  // Design rules (hot_water_design_rules.h): the input `quantity` lies outside a recommended
  // range. The value, the range's least and greatest value; for a fuel's range also the fuel
  // list's entry it belongs to.
  OutsideRecommendedRange = 12,
  OutsideFuelRange = 13,
};

// Where a design rule's range is written; None for a warning of the calculation itself.
enum class HotWaterRuleSource : unsigned char {
  None = 0,
  ReportText = 1,      // the calculation report's own words ("一般采用1.1~1.2")
  ParameterNotes = 2,  // the fuel table of the parameter-selection notes
};

struct HotWaterWarning {
  HotWaterWarningKind kind;
  HotWaterQuantity quantity;
  std::array<double, 4> values;  // as the kind says; the rest 0
  unsigned affected;             // the results that stand on the condition, by ResultBit
  HotWaterRuleSource source = HotWaterRuleSource::None;

  bool Affects(HotWaterQuantity result) const;
  // A note that the design leaves a rule's range, where the calculation itself holds.
  bool IsDesignRule() const { return source != HotWaterRuleSource::None; }
};

constexpr unsigned ResultBit(HotWaterQuantity result) {
  return 1u << static_cast<unsigned>(result);
}

// What a finished run meets, found by FindHotWaterConditions (hot_water_stages.h) inline with
// the stages, so that a run without any costs no more than a few comparisons.
struct HotWaterConditions {
  SteamTableRange steam = SteamTableRange::Inside;  // Inside with hot water
  bool hotNotAboveCold = false;                     // th ≤ tc
  bool mediumInletNotAboveOutlet = false;           // tin ≤ tout, hot water only
  bool meanDifferenceNotPositive = false;           // storage heater: Δt ≤ 0
  bool coldEndDifferenceNotPositive = false;        // instantaneous heater: T1 − tc ≤ 0
  bool hotEndDifferenceNotPositive = false;         // instantaneous heater: T2 − th ≤ 0
  bool resultNotFinite = false;                     // any of the five results

  bool Any() const {
    return steam != SteamTableRange::Inside || hotNotAboveCold || mediumInletNotAboveOutlet ||
           meanDifferenceNotPositive || coldEndDifferenceNotPositive ||
           hotEndDifferenceNotPositive || resultNotFinite;
  }
};

// The warnings of the conditions c of the run that left the record d with the steam stage 2
// looked up (present exactly for steam), in the order of the kinds; each result that is not
// finite is explained by one warning at least.
std::vector<HotWaterWarning> HotWaterRunWarnings(const HotWaterDesign& d,
                                                 const std::optional<SaturatedSteam>& steam,
                                                 const HotWaterConditions& c);

// The results a run of the case d reaches with the value of the input `input`, by ResultBit: 0
// when the case does not read it (the heating water's temperatures with steam), and for the
// steam pressure, whose every value the table's end rows make finite.
unsigned ResultsReachedBy(HotWaterQuantity input, const HotWaterDesign& d);
