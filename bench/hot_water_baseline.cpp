// The hot-water run in one function. The formulas repeat those of the stages on purpose: this is
// the cost of the bare arithmetic that the staged run is measured against.
#include "bench/hot_water_baseline.h"

#include <cmath>
#include <cstddef>

HotWaterWorking RunHotWaterBaseline(HotWaterDesign& d) {
  HotWaterWorking w{};
  const double th = d.m_hotTemp;
  const double tc = d.m_coldTemp;
  d.m_hourlyHeat =
      static_cast<float>((th - tc) * (double{d.m_maxHourlyFlow} * 1000.0) * 0.001163888888888889);
  // Read back from the float member, so all later formulas start from the rounded value. For 1
  // m3/h heated from 10 to 60 it is about 58.194.
  const double q = d.m_hourlyHeat;

  double t1 = d.m_mediumInTemp;
  double t2 = d.m_mediumOutTemp;
  if (d.m_mediumKind == 0) {
    const double p = double{d.m_steamPressure} + 0.1;
    SaturatedSteam steam{SteamTable.front().temperature, SteamTable.front().latentHeat};
    // Pressures at or below the first row keep that row's values. The negated test also sends NaN
    // here, so it never reaches the search.
    if (!(p > SteamTable.front().pressure)) {
    } else if (!(p < SteamTable.back().pressure)) {
      steam = {SteamTable.back().temperature, SteamTable.back().latentHeat};
    } else {
      // The last row's pressure is above p, which stops the search inside the table; starting at 1
      // keeps i - 1 valid.
      std::size_t i = 1;
      while (p > SteamTable[i].pressure) ++i;
      const SteamTableRow& lo = SteamTable[i - 1];
      const SteamTableRow& hi = SteamTable[i];
      const double f = (p - lo.pressure) / (hi.pressure - lo.pressure);
      steam = {lo.temperature + f * (hi.temperature - lo.temperature),
               lo.latentHeat + f * (hi.latentHeat - lo.latentHeat)};
    }
    w.steam = steam;
    d.m_mediumConsumption = static_cast<float>(q * 4140.0 / steam.latentHeat);
    // Steam gives off its heat at one temperature, so the design's inlet and outlet temperatures
    // are not used.
    t1 = t2 = steam.saturationTemp;
  } else {
    d.m_mediumConsumption = static_cast<float>((q * 4140.0) / ((t1 - t2) * 4.19));
  }

  if (d.m_heaterKind == 0) {
    w.tempDifference = (t1 + t2) * 0.5 - (tc + th) * 0.5;
  } else {
    const double a = t1 - tc;
    const double b = t2 - th;
    // Logarithmic mean: medium 90 to 70 and water 10 to 60 give a = 80, b = 10 and about 33.7,
    // against 45 from the branch above. Equal a and b would give 0/0.
    w.tempDifference = (a - b) / std::log(a / b);
  }
  d.m_transferArea =
      static_cast<float>(q * 1000.0 * double{d.m_lossFactor} / double{d.m_scaleFactor} /
                         double{d.m_transferCoeff} / w.tempDifference);

  // With the 58.194 from above, 10 % loss and a drop of 10, this is about 0.5.
  w.circulation.system =
      q * double{d.m_pipeLossPercent} * 0.008591885441527447 / double{d.m_pipeTempDrop};
  w.circulation.extra = double{d.m_extraFlowPercent} * q * 0.008591885441527447 / (th - tc);
  w.circulation.pump = w.circulation.system + w.circulation.extra;
  d.m_circulationFlow = static_cast<float>(w.circulation.pump);

  d.m_fuelConsumption = static_cast<float>(q * 1000.0 / double{d.m_calorificValue} /
                                           double{d.m_heaterEfficiency} * 100.0);
  return w;
}
