// Linear interpolation in the density table, in double, rounded once.
#include "hotwater_demand/water_density_table.h"

#include <iterator>

// Finds the two table rows around a temperature and interpolates the density between them.
std::optional<float> LookupWaterDensity(float temp) {
  const double t = temp;
  const auto* const first = std::begin(kWaterDensityTable);
  const auto* const last = std::end(kWaterDensityTable) - 1;
  // Negated so that a NaN, which fails both comparisons, also returns nothing.
  if (!(t >= first->temp && t <= last->temp)) return std::nullopt;
  // Taken apart because the walk below would step past the last row at 100 °C.
  if (t == last->temp) return static_cast<float>(last->density);
  const auto* low = first;
  while ((low + 1)->temp <= t) ++low;
  const auto* high = low + 1;
  // At 62 °C: 0.98320 − 0.00265 × 2 / 5 = 0.98214.
  const double density =
      low->density + (high->density - low->density) * (t - low->temp) / (high->temp - low->temp);
  return static_cast<float>(density);
}
