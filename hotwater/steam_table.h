// The saturated-steam table and its lookup by gauge pressure.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

struct SteamTableRow {
  double pressure;     // MPa, absolute
  double temperature;  // °C, saturation temperature
  double latentHeat;   // kJ/kg, latent heat of vaporisation
};

// Rows in ascending order of pressure; steps of 0.02 MPa to 0.2, 0.05 MPa to 0.5, 0.1 MPa to 1.0.
inline constexpr std::array<SteamTableRow, 17> SteamTable{{
    {0.1, 99.6, 2258.2},
    {0.12, 104.8, 2244.4},
    {0.14, 109.3, 2232.4},
    {0.16, 113.3, 2221.4},
    {0.18, 116.9, 2211.4},
    {0.2, 120.2, 2202.2},
    {0.25, 127.4, 2181.8},
    {0.3, 133.5, 2164.1},
    {0.35, 138.9, 2148.2},
    {0.4, 143.6, 2133.8},
    {0.45, 147.9, 2120.6},
    {0.5, 151.9, 2108.4},
    {0.6, 158.8, 2086.0},
    {0.7, 165.0, 2065.8},
    {0.8, 170.4, 2047.5},
    {0.9, 175.4, 2030.4},
    {1.0, 179.9, 2014.4},
}};

struct SaturatedSteam {
  double saturationTemp;  // °C
  double latentHeat;      // kJ/kg
};

inline constexpr double kAtmosphere = 0.1;  // MPa: absolute = gauge + one atmosphere

// Clamps to the first row at or below 0.1 MPa absolute (and for NaN), to the last row at or
// above 1.0 MPa absolute, and interpolates linearly in between.
inline SaturatedSteam LookupSaturatedSteam(double gaugePressure) {  // MPa gauge
  const double p = gaugePressure + kAtmosphere;
  const SteamTableRow& first = SteamTable.front();
  const SteamTableRow& last = SteamTable.back();
  // Written as "not greater" so that a NaN pressure, which compares false, takes the first row.
  if (!(p > first.pressure)) return {first.temperature, first.latentHeat};
  if (!(p < last.pressure)) return {last.temperature, last.latentHeat};
  std::size_t i = 1;
  while (p > SteamTable[i].pressure) ++i;  // stops at the last row at the latest, as p is below it
  const SteamTableRow& lo = SteamTable[i - 1];
  const SteamTableRow& hi = SteamTable[i];
  const double f = (p - lo.pressure) / (hi.pressure - lo.pressure);
  return {lo.temperature + f * (hi.temperature - lo.temperature),
          lo.latentHeat + f * (hi.latentHeat - lo.latentHeat)};
}

// Where a gauge pressure stands against the table: on a row or between two, or on a value the
// table does not hold, for which the lookup takes an end row.
enum class SteamTableRange {
  Inside,         // from the first row's pressure to the last row's, both included
  BelowFirstRow,  // the first row is taken
  AboveLastRow,   // the last row is taken
  NotANumber,     // the first row is taken
};

inline SteamTableRange LocateSteamPressure(double gaugePressure) {  // MPa gauge
  const double p = gaugePressure + kAtmosphere;
  if (std::isnan(p)) return SteamTableRange::NotANumber;
  if (p < SteamTable.front().pressure) return SteamTableRange::BelowFirstRow;
  if (p > SteamTable.back().pressure) return SteamTableRange::AboveLastRow;
  return SteamTableRange::Inside;
}

// A row's pressure as a gauge pressure, MPa.
constexpr double GaugePressure(const SteamTableRow& row) { return row.pressure - kAtmosphere; }
