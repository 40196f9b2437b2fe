// RunCalculation: a calculation of a project run as its tool's form runs it, from its inputs.
#pragma once

#include <vector>

#include "hotwater/hot_water_design.h"
#include "hotwater/hot_water_stages.h"
#include "orifice/calculate_orifice.h"
#include "orifice/orifice_plate_design.h"
#include "project/project.h"

// What one run gives; only the members of the calculation's tool mean anything.
struct CalculationRun {
  HotWaterDesign hotWater;     // the record after the run, results filled (hot water)
  HotWaterWorking working{};   // the run's working values and warnings (hot water)
  OrificePlateDesign orifice;  // the record after CalculateOrifice (orifice)
  std::vector<OrificeWarning> orificeWarnings;
  // Calculated, or the diameter that is not in the table (orifice; the record is then as given).
  OrificeOutcome orificeOutcome = OrificeOutcome::Calculated;
};

// Runs the calculation's tool on a copy of its record: RunHotWaterCalculation (no report is
// written; the report's text is ComposeCalculationReport(run.hotWater, run.working,
// calculation.fuel)), or CalculateOrifice. The calculation itself is left as it is.
CalculationRun RunCalculation(const Calculation& calculation);
