// The five stages of the hot-water calculation, each a function of the design record.
#pragma once

#include <optional>

#include "hotwater/hot_water_design.h"
#include "hotwater/steam_table.h"

// Every stage widens the float fields it reads to double, computes in double in the order of
// its formula, and rounds its result to float when storing it; later stages read the stored
// float. Nothing is guarded: a division by zero or the logarithm of a non-positive number
// gives the IEEE infinity or NaN, which is stored like any other value.

// Stage 1: hourly heat consumption Q into m_hourlyHeat.
void ComputeHourlyHeat(HotWaterDesign& d);

// Stage 2: heating-medium consumption G into m_mediumConsumption. Yields the saturated steam
// (Ts, Δi) when the medium is steam, nothing with hot water.
std::optional<SaturatedSteam> ComputeMediumConsumption(HotWaterDesign& d);

// Stage 3: heat-transfer area F into m_transferArea. `steam` is what stage 2 yielded: present
// exactly when the medium is steam. Returns the temperature difference Δt.
double ComputeTransferArea(HotWaterDesign& d, const std::optional<SaturatedSteam>& steam);

struct CirculationFlows {
  double system;  // Qx, m3/h
  double extra;   // Qf, m3/h
  double pump;    // Qx + Qf, m3/h, before rounding
};

// Stage 4: pump circulation flow into m_circulationFlow; yields the flows in double.
CirculationFlows ComputeCirculation(HotWaterDesign& d);

// Stage 5: fuel consumption Gr into m_fuelConsumption.
void ComputeFuelConsumption(HotWaterDesign& d);

// The double-precision values of one run that the record does not hold.
struct HotWaterWorking {
  std::optional<SaturatedSteam> steam;
  double tempDifference;  // Δt, °C
  CirculationFlows circulation;
};
