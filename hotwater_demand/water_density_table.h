// The density of water at atmospheric pressure by temperature, and its lookup by linear
// interpolation between the rows.
#pragma once

#include <optional>

struct WaterDensityRow {
  double temp;     // °C
  double density;  // kg/L
};

inline constexpr WaterDensityRow kWaterDensityTable[] = {
    {40, 0.99222}, {45, 0.99022}, {50, 0.98804},  {55, 0.98569}, {60, 0.98320},
    {65, 0.98055}, {70, 0.97776}, {75, 0.97484},  {80, 0.97179}, {85, 0.96861},
    {90, 0.96531}, {95, 0.96189}, {100, 0.95835},
};

// ρ, kg/L, at `temp` °C, rounded to single precision; nothing outside the table's 40–100 °C
// (or for a temperature that is not a number).
std::optional<float> LookupWaterDensity(float temp);
