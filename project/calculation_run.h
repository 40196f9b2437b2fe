// RunCalculation: a calculation of a project run as its tool's form runs it, from its inputs.
#pragma once

#include "project/project.h"
#include "project/project_tool.h"

// Runs the calculation's tool on a copy of its record (no report is written); the calculation
// itself is left as it is. The run is the alternative of the calculation's tool.
CalculationRun RunCalculation(const Calculation& calculation);
