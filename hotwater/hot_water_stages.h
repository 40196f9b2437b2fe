// The five stages of the hot-water calculation, each a function of the design record.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "hotwater/hot_water_design.h"
#include "hotwater/hot_water_warnings.h"
#include "hotwater/steam_table.h"

// Every stage widens the float fields it reads to double, computes in double in the order of
// its formula, and rounds its result to float when storing it; later stages read the stored
// float. Nothing is guarded: a division by zero or the logarithm of a non-positive number
// gives the IEEE infinity or NaN, which is stored like any other value.
// Their results are bit-exact only under -ffp-contract=off, which the build sets for every
// target.

struct CirculationFlows {
  double system;  // Qx, m3/h
  double extra;   // Qf, m3/h
  double pump;    // Qx + Qf, m3/h, before rounding
};

// The double-precision values of one run that the record does not hold.
struct HotWaterWorking {
  std::optional<SaturatedSteam> steam;  // Ts and Δi, steam only
  double tempDifference;                // Δt, °C
  CirculationFlows circulation;
  // What the user must know of the results, then the design rules' notes on the inputs
  // (hot_water_design_rules.h); empty for nearly every case, and then never allocated.
  std::vector<HotWaterWarning> warnings;
};

namespace hot_water_constants {
// The inexact constants are the doubles nearest to their defining values.
inline constexpr double kHeatPerKgKelvinHour = 0.001163888888888889;  // 4.19 / 3600, kWh/(kg·°C)
inline constexpr double kWaterHeatCapacity = 4.19;                    // kJ/(kg·°C)
inline constexpr double kCirculationFactor = 0.008591885441527447;    // 3.6 / 419
inline constexpr double kKgPerCubicMetre = 1000.0;
inline constexpr double kWattsPerKilowatt = 1000.0;
inline constexpr double kSteamFactor = 4140.0;  // 1.15 × 3600 s/h, fixed whatever C is
inline constexpr double kHalf = 0.5;
inline constexpr double kPercent = 100.0;
}  // namespace hot_water_constants

// Stage 1: hourly heat consumption Q (kW) into m_hourlyHeat.
inline void ComputeHourlyHeat(HotWaterDesign& d) {
  using namespace hot_water_constants;
  const double th = d.m_hotTemp;
  const double tc = d.m_coldTemp;
  const double qmax = d.m_maxHourlyFlow;
  d.m_hourlyHeat = static_cast<float>((th - tc) * (qmax * kKgPerCubicMetre) * kHeatPerKgKelvinHour);
}

// Stage 2: heating-medium consumption G into m_mediumConsumption (kg/h of steam, L/h of hot
// water). Sets `steam` to the saturated steam (Ts, Δi) when the medium is steam and empties it
// with hot water, whatever it held before.
inline void ComputeMediumConsumption(HotWaterDesign& d, std::optional<SaturatedSteam>& steam) {
  using namespace hot_water_constants;
  const double q = d.m_hourlyHeat;
  if (d.m_mediumKind == 0) {
    const SaturatedSteam& s = steam.emplace(LookupSaturatedSteam(d.m_steamPressure));
    d.m_mediumConsumption = static_cast<float>(q * kSteamFactor / s.latentHeat);
    return;
  }
  steam.reset();
  const double tin = d.m_mediumInTemp;
  const double tout = d.m_mediumOutTemp;
  d.m_mediumConsumption =
      static_cast<float>((q * kSteamFactor) / ((tin - tout) * kWaterHeatCapacity));
}

// The heating medium's end temperatures (°C): T1 pairs with the cold water, T2 with the hot
// water. Both are Ts with steam, the inlet and outlet temperatures with hot water.
struct MediumEnds {
  double first;   // T1
  double second;  // T2
};

inline MediumEnds MediumEndTemperatures(const HotWaterDesign& d,
                                        const std::optional<SaturatedSteam>& steam) {
  if (steam) return {steam->saturationTemp, steam->saturationTemp};
  return {d.m_mediumInTemp, d.m_mediumOutTemp};
}

// Stage 3: heat-transfer area F (m2) into m_transferArea. `steam` is what stage 2 yielded:
// present exactly when the medium is steam. Returns the temperature difference Δt.
inline double ComputeTransferArea(HotWaterDesign& d, const std::optional<SaturatedSteam>& steam) {
  using namespace hot_water_constants;
  const MediumEnds ends = MediumEndTemperatures(d, steam);
  const double t1 = ends.first;
  const double t2 = ends.second;
  const double tc = d.m_coldTemp;
  const double th = d.m_hotTemp;
  double dt;
  if (d.m_heaterKind == 0) {
    dt = (t1 + t2) * kHalf - (tc + th) * kHalf;
  } else {
    // Logarithmic mean; a and b keep their signs and are never swapped.
    const double a = t1 - tc;
    const double b = t2 - th;
    dt = (a - b) / std::log(a / b);
  }
  const double q = d.m_hourlyHeat;
  const double c = d.m_lossFactor;
  const double eps = d.m_scaleFactor;
  const double k = d.m_transferCoeff;
  d.m_transferArea = static_cast<float>(q * kWattsPerKilowatt * c / eps / k / dt);
  return dt;
}

// Stage 4: pump circulation flow into m_circulationFlow; yields the flows in double (m3/h).
inline CirculationFlows ComputeCirculation(HotWaterDesign& d) {
  using namespace hot_water_constants;
  const double q = d.m_hourlyHeat;
  const double p = d.m_pipeLossPercent;
  const double drop = d.m_pipeTempDrop;
  const double x = d.m_extraFlowPercent;
  const double th = d.m_hotTemp;
  const double tc = d.m_coldTemp;
  CirculationFlows flows{};
  flows.system = q * p * kCirculationFactor / drop;
  // Through the stored Q, not X/100 × Qmax: it carries Q's rounding and is NaN when th = tc.
  flows.extra = x * q * kCirculationFactor / (th - tc);
  flows.pump = flows.system + flows.extra;
  d.m_circulationFlow = static_cast<float>(flows.pump);
  return flows;
}

// Stage 5: fuel consumption Gr (fuel unit per hour) into m_fuelConsumption.
inline void ComputeFuelConsumption(HotWaterDesign& d) {
  using namespace hot_water_constants;
  const double q = d.m_hourlyHeat;
  const double h = d.m_calorificValue;
  const double e = d.m_heaterEfficiency;
  d.m_fuelConsumption = static_cast<float>(q * kWattsPerKilowatt / h / e * kPercent);
}

// What the finished run meets that its user must know of (HotWaterRunWarnings words none of
// it): `steam` and Δt as stages 2 and 3 gave them. A NaN compares false everywhere here; it
// shows in the results.
inline HotWaterConditions FindHotWaterConditions(const HotWaterDesign& d,
                                                 const std::optional<SaturatedSteam>& steam,
                                                 double tempDifference) {
  const double th = d.m_hotTemp;
  const double tc = d.m_coldTemp;
  const MediumEnds ends = MediumEndTemperatures(d, steam);
  const bool storage = d.m_heaterKind == 0;
  HotWaterConditions c;
  if (steam) c.steam = LocateSteamPressure(d.m_steamPressure);
  c.hotNotAboveCold = th <= tc;
  c.mediumInletNotAboveOutlet = !steam && d.m_mediumInTemp <= d.m_mediumOutTemp;
  c.meanDifferenceNotPositive = storage && tempDifference <= 0;
  c.coldEndDifferenceNotPositive = !storage && ends.first - tc <= 0;
  c.hotEndDifferenceNotPositive = !storage && ends.second - th <= 0;
  // Five finite floats add up to a finite double (each is below 3.5e38), and an infinity or a
  // NaN among them makes the sum one: a single test for the five.
  const double sum = double{d.m_hourlyHeat} + d.m_mediumConsumption + d.m_transferArea +
                     d.m_circulationFlow + d.m_fuelConsumption;
  c.resultNotFinite = !std::isfinite(sum);
  return c;
}
