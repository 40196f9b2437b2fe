// HotWaterWorking: the working of a hot-water chapter, step by step with the numbers put in, so
// that a reviewer recomputes every line; the numbers have the calculation report's digits, and
// each of the run's notes stands at the step whose value it concerns.
#pragma once

#include <vector>

#include "book/book.h"
#include "book/fuel_units.h"
#include "hotwater/hot_water_inputs.h"

std::vector<BookBlock> HotWaterWorkingBlocks(const HotWaterRun& run, const FuelEntry& fuel);

// The step (1 to 5) whose value a warning concerns.
int HotWaterStepOf(const HotWaterWarning& warning);
