// The arithmetic of the five hot-water stages.
#include "hotwater/hot_water_stages.h"

#include <cmath>

namespace {

// The inexact constants are the doubles nearest to their defining values.
constexpr double kHeatPerKgKelvinHour = 0.001163888888888889;  // 4.19 / 3600, kWh/(kg·°C)
constexpr double kWaterHeatCapacity = 4.19;                    // kJ/(kg·°C)
// Contains the 1/100 of the percentages too, 3.6 / (4.19 × 100), so P and X go in as 10 or 15, not
// as fractions.
constexpr double kCirculationFactor = 0.008591885441527447;    // 3.6 / 419
constexpr double kKgPerCubicMetre = 1000.0;
constexpr double kWattsPerKilowatt = 1000.0;
constexpr double kSteamFactor = 4140.0;  // 1.15 × 3600 s/h, fixed whatever C is
constexpr double kHalf = 0.5;
constexpr double kPercent = 100.0;

struct MediumEnds {
  double first;   // T1, paired with the cold water
  double second;  // T2, paired with the hot water
};

MediumEnds MediumEndTemperatures(const HotWaterDesign& d, const std::optional<SaturatedSteam>& steam) {
  // The presence of steam decides here, not m_mediumKind, so pass on exactly what stage 2
  // returned.
  if (steam) return {steam->saturationTemp, steam->saturationTemp};
  return {double{d.m_mediumInTemp}, double{d.m_mediumOutTemp}};
}

double TemperatureDifference(const HotWaterDesign& d, MediumEnds ends) {
  const double tc = d.m_coldTemp;
  const double th = d.m_hotTemp;
  // Difference of the two means: a 90/70 °C medium heating water from 10 to 60 °C gives 80 - 35 =
  // 45.
  if (d.m_heaterKind == 0) return (ends.first + ends.second) * kHalf - (tc + th) * kHalf;
  // Logarithmic mean; a and b keep their signs and are never swapped.
  const double a = ends.first - tc;
  const double b = ends.second - th;
  // For the same temperatures a = 80 and b = 10, so 70 / ln 8 ≈ 33.7. Equal a and b give 0/0, a
  // NaN.
  return (a - b) / std::log(a / b);
}

}  // namespace

void ComputeHourlyHeat(HotWaterDesign& d) {
  const double th = d.m_hotTemp;
  const double tc = d.m_coldTemp;
  const double qmax = d.m_maxHourlyFlow;
  // For example, 10 m3/h heated from 10 to 60 °C needs about 581.94 kW.
  d.m_hourlyHeat = static_cast<float>((th - tc) * (qmax * kKgPerCubicMetre) * kHeatPerKgKelvinHour);
}

std::optional<SaturatedSteam> ComputeMediumConsumption(HotWaterDesign& d) {
  const double q = d.m_hourlyHeat;
  if (d.m_mediumKind == 0) {
    const SaturatedSteam steam = LookupSaturatedSteam(d.m_steamPressure);
    d.m_mediumConsumption = static_cast<float>(q * kSteamFactor / steam.latentHeat);
    return steam;
  }
  const double tin = d.m_mediumInTemp;
  const double tout = d.m_mediumOutTemp;
  // Those 581.94 kW with a 20 °C drop take 28750 L/h; equal inlet and outlet temperatures divide
  // by zero.
  d.m_mediumConsumption = static_cast<float>((q * kSteamFactor) / ((tin - tout) * kWaterHeatCapacity));
  return std::nullopt;
}

double ComputeTransferArea(HotWaterDesign& d, const std::optional<SaturatedSteam>& steam) {
  const double dt = TemperatureDifference(d, MediumEndTemperatures(d, steam));
  const double q = d.m_hourlyHeat;
  const double c = d.m_lossFactor;
  const double eps = d.m_scaleFactor;
  const double k = d.m_transferCoeff;
  // With C = 1.15, ε = 0.7, K = 600 and Δt = 45, 581.94 kW needs about 35.4 m2.
  d.m_transferArea = static_cast<float>(q * kWattsPerKilowatt * c / eps / k / dt);
  return dt;
}

CirculationFlows ComputeCirculation(HotWaterDesign& d) {
  const double q = d.m_hourlyHeat;
  const double p = d.m_pipeLossPercent;
  const double drop = d.m_pipeTempDrop;
  const double x = d.m_extraFlowPercent;
  const double th = d.m_hotTemp;
  const double tc = d.m_coldTemp;
  CirculationFlows flows{};
  flows.system = q * p * kCirculationFactor / drop;
  // Dividing Q by th - tc recovers the hourly flow: X = 15 at 581.94 kW and 50 °C gives 1.5 m3/h,
  // 15 % of 10.
  flows.extra = x * q * kCirculationFactor / (th - tc);
  flows.pump = flows.system + flows.extra;
  d.m_circulationFlow = static_cast<float>(flows.pump);
  return flows;
}

void ComputeFuelConsumption(HotWaterDesign& d) {
  const double q = d.m_hourlyHeat;
  const double h = d.m_calorificValue;
  const double e = d.m_heaterEfficiency;
  // E is a percentage, so the final factor undoes its hundred: 581.94 kW with H = 5810 and E = 50
  // gives about 200.3 per hour.
  d.m_fuelConsumption = static_cast<float>(q * kWattsPerKilowatt / h / e * kPercent);
}
