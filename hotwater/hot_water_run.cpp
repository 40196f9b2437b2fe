// RunHotWaterCalculation: the five stages in their order, each reading what the one before stored,
// then the warnings of what they gave and the notes of the rules the case leaves.
#include "hotwater/hot_water_run.h"

#include "hotwater/hot_water_design_rules.h"
#include "hotwater/hot_water_inputs.h"

HotWaterWorking RunHotWaterCalculation(HotWaterDesign& d, int fuel) {
  HotWaterWorking w;
  ComputeHourlyHeat(d);
  ComputeMediumConsumption(d, w.steam);
  w.tempDifference = ComputeTransferArea(d, w.steam);
  w.circulation = ComputeCirculation(d);
  ComputeFuelConsumption(d);
  const HotWaterConditions conditions = FindHotWaterConditions(d, w.steam, w.tempDifference);
  if (conditions.Any()) w.warnings = HotWaterRunWarnings(d, w.steam, conditions);
  if (AnyHotWaterRuleBroken(d, fuel)) AddHotWaterDesignNotes(d, fuel, w.warnings);
  return w;
}

HotWaterRun RunHotWater(const HotWaterInputs& inputs) {
  HotWaterRun run{inputs.design};
  run.design.m_saveReport = 0;  // a request of the form's, never one of a kept calculation
  run.working = RunHotWaterCalculation(run.design, inputs.fuel);
  return run;
}
