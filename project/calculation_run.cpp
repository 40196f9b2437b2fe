// A project's calculation through the same runs as the dialogs and tavo-calc.
#include "project/calculation_run.h"

CalculationRun RunCalculation(const Calculation& calculation) {
  return ProjectToolOf(calculation).run(calculation);
}
