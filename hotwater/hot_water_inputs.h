// HotWaterInputs and HotWaterRun: what a hot-water calculation keeps (the form's record and the
// fuel list's selection) and what one run of it gives.
#pragma once

#include "hotwater/hot_water_design.h"
#include "hotwater/hot_water_stages.h"

struct HotWaterInputs {
  HotWaterDesign design;  // inputs, medium and heater kinds, H and E; m_saveReport is 0
  int fuel = 0;           // the fuel list's selection (FuelCatalogue index)
};

struct HotWaterRun {
  HotWaterDesign design;      // the record after the run, results filled
  HotWaterWorking working{};  // the run's working values and warnings
};

// RunHotWaterCalculation on a copy of the record, with no report requested: the report's text
// is ComposeCalculationReport(run.design, run.working, inputs.fuel).
HotWaterRun RunHotWater(const HotWaterInputs& inputs);
