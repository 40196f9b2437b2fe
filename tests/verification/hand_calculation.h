// The hand calculation of a worked example: each step as an engineer writes it, the formula with
// the numbers put in and its result, worked in double precision from the formulas as the
// literature gives them (true π, c = 4.19 kJ/(kg·°C) for the heater and 4.187 for the demand,
// g = 9.81 m/s²), independently of the
// program's own arithmetic.
#pragma once

#include <string>
#include <vector>

#include "tests/verification/worked_examples.h"

struct HandStep {
  std::string heading;  // "小时耗热量"
  std::string working;  // "Q = 4.19 × 1000 × 10 × (60 − 10)/3600 = 581.944 kW"
};

struct HandCalculation {
  std::vector<HandStep> steps;
  std::vector<double> results;  // in the order of the example's stated figures
};

// The case d is the example's record before the run.
HandCalculation HotWaterByHand(const HotWaterDesign& d, const HotWaterExample& example);
HandCalculation OrificeByHand(const OrificeExample& example);
// The case d is the example's record before the run.
HandCalculation DemandByHand(const HotWaterDemand& d, const DemandExample& example);

// A hand figure as it is written down: seven significant digits.
std::string HandNumber(double v);
