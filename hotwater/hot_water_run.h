// RunHotWaterCalculation: the one sequence of a hot-water run, shared by the dialog, tavo-calc
// and the benchmarks.
#pragma once

#include "hotwater/hot_water_design.h"
#include "hotwater/hot_water_stages.h"

// Runs stages 1..5 on d, storing the five results, and gives the working values of the run
// (Ts and Δi for steam, Δt, Qx, Qf and their sum) with its warnings: those of the calculation,
// then the design rules' notes (hot_water_design_rules.h), whose fuel ranges are those of the
// fuel list's entry `fuel` (none for an index outside the list). Writes nothing anywhere else.
HotWaterWorking RunHotWaterCalculation(HotWaterDesign& d, int fuel);
