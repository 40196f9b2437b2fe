// RunHotWaterCalculation: the one sequence of a hot-water run, shared by the dialog, tavo-calc
// and the benchmarks.
#pragma once

#include "hotwater/calculation_report.h"
#include "hotwater/hot_water_design.h"
#include "hotwater/hot_water_stages.h"

struct HotWaterRunResult {
  HotWaterWorking working;     // Ts and Δi (steam only), Δt, Qx, Qf and their sum
  bool reportWritten = false;  // a report was given and its Close succeeded
};

// Runs stages 1..5 on d, storing the five results. When report is non-null it must have been
// opened: each section is written right after its stage (section 5 labelled by fuelIndex, the
// fuel list's selection) and the report is closed. A report not written leaves reportWritten
// false; report->ErrorText() then says why, for the caller to show.
HotWaterRunResult RunHotWaterCalculation(HotWaterDesign& d, CalculationReport* report,
                                         int fuelIndex);
