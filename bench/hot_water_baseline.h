// The hot-water run written out in one function, as the yardstick for the staged run.
#pragma once

#include "hotwater/hot_water_stages.h"

// Computes the five results into d and returns the working values, with the same arithmetic as
// the five stages but with every formula and the steam-table search inline.
HotWaterWorking RunHotWaterBaseline(HotWaterDesign& d);
