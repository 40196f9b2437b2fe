// A project's calculation through the same runs as the dialogs and tavo-calc.
#include "project/calculation_run.h"

#include "hotwater/hot_water_run.h"

CalculationRun RunCalculation(const Calculation& calculation) {
  CalculationRun run;
  if (calculation.tool == CalculationTool::HotWater) {
    run.hotWater = calculation.hotWater;
    run.hotWater.m_saveReport = 0;  // a request of the form's, never one of the file's
    run.working = RunHotWaterCalculation(run.hotWater);
  } else {
    run.orifice = calculation.orifice;
    run.orificeOutcome = CalculateOrifice(run.orifice, run.orificeWarnings);
  }
  return run;
}
