// The texts the project view shows of a calculation: its tool's name, its headline result for
// the list, and its output: a hot-water run's report, an orifice plate's inputs, result and
// warnings.
#pragma once

#include <QString>
#include <QStringList>

#include "project/calculation_run.h"
#include "project/project.h"

QString ToolTitle(CalculationTool tool);

// One short line: the hot water's hourly heat and heater area, the orifice plate's result, or
// why there is none.
QString HeadlineResult(const Calculation& calculation, const CalculationRun& run);

// The lines of the calculation's output, without line ends.
QStringList OutputLines(const Calculation& calculation, const CalculationRun& run);
