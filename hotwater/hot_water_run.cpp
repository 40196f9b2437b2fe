// RunHotWaterCalculation: the five stages in their order, each reading what the one before stored,
// then the warnings of what they gave.
#include "hotwater/hot_water_run.h"

HotWaterWorking RunHotWaterCalculation(HotWaterDesign& d) {
  HotWaterWorking w;
  ComputeHourlyHeat(d);
  ComputeMediumConsumption(d, w.steam);
  w.tempDifference = ComputeTransferArea(d, w.steam);
  w.circulation = ComputeCirculation(d);
  ComputeFuelConsumption(d);
  const HotWaterConditions conditions = FindHotWaterConditions(d, w.steam, w.tempDifference);
  if (conditions.Any()) w.warnings = HotWaterRunWarnings(d, w.steam, conditions);
  return w;
}
