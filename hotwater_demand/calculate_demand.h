// CalculateDemand: the design hourly hot-water flow qrh = Kh·m·qr/T (L/h) and heat
// Qh = qrh·C·(tr − tl)·ρr·Cγ (kJ/h), for full-day central supply (GB 50015-2019 §6.4.1, §6.4.2).
#pragma once

#include <vector>

#include "hotwater_demand/demand_design_rules.h"
#include "hotwater_demand/hot_water_demand.h"

inline constexpr double kWaterHeatCapacity = 4.187;   // C, kJ/(kg·°C)
inline constexpr double kSecondsPerHour = 3600;       // kJ/h to kW
inline constexpr double kLitresPerCubicMetre = 1000;  // L/h to m3/h
inline constexpr float kMaxHoursPerDay = 24;          // T, h

// A refused input, by the field it names, in the form's order.
enum class DemandOutcome {
  Calculated,
  BadUsers,         // m not a positive number
  BadQuota,         // qr
  BadHourlyFactor,  // Kh
  BadHours,         // T not above 0 or above 24 h
  BadHotTemp,       // tr not a finite number
  BadColdTemp,      // tl not a finite number
  ColdNotBelowHot,  // tl not below tr
  DensityOffTable,  // ρr not given, and tr outside the density table
  BadDensity,       // a given ρr not a positive number
  BadLossFactor,    // Cγ not a positive number
};

// On Calculated the results (and ρr when it is not given) are stored, each rounded to single
// precision as it is stored and read back by the next step; on a refusal nothing has changed.
DemandOutcome CalculateDemand(HotWaterDemand& d);

// What one run of a demand calculation gives.
struct DemandRun {
  HotWaterDemand design;                // after CalculateDemand: on a refusal as it was given
  std::vector<DemandWarning> warnings;  // the design rules' notes of a Calculated case
  DemandOutcome outcome = DemandOutcome::Calculated;
};
// CalculateDemand on a copy of the record, with the notes of a calculated case.
DemandRun RunDemand(const HotWaterDemand& design);

// The message a caller shows for a refusal, naming the field; "" for Calculated.
const char* DemandOutcomeMessage(DemandOutcome o);
