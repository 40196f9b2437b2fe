// Lookup of saturation temperature and latent heat in the saturated-steam table.
#include "hotwater/steam_table.h"

#include <cstddef>

namespace {

constexpr double kAtmosphere = 0.1;  // MPa: absolute = gauge + one atmosphere

SaturatedSteam FromRow(const SteamTableRow& row) { return {row.temperature, row.latentHeat}; }

}  // namespace

SaturatedSteam LookupSaturatedSteam(double gaugePressure) {
  const double p = gaugePressure + kAtmosphere;
  // Written as "not greater" so that a NaN pressure, which compares false, takes the first row.
  if (!(p > SteamTable.front().pressure)) return FromRow(SteamTable.front());
  if (!(p < SteamTable.back().pressure)) return FromRow(SteamTable.back());
  std::size_t i = 1;
  while (p > SteamTable[i].pressure) ++i;  // ends at the last row at the latest, as p < its pressure
  const SteamTableRow& lo = SteamTable[i - 1];
  const SteamTableRow& hi = SteamTable[i];
  const double f = (p - lo.pressure) / (hi.pressure - lo.pressure);
  return {lo.temperature + f * (hi.temperature - lo.temperature),
          lo.latentHeat + f * (hi.latentHeat - lo.latentHeat)};
}
