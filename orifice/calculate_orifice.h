// CalculateOrifice: the bore for a head loss (mode 0) or the head loss of a bore (mode 1).
#pragma once

#include <vector>

#include "orifice/orifice_plate_design.h"
#include "orifice/orifice_warnings.h"

enum class OrificeOutcome { Calculated, BadUpstreamDiameter, BadDownstreamDiameter };

// On Calculated exactly one field has changed (the bore in mode 0, the head loss in mode 1); on
// a failure nothing has. D1 is looked up before D2. No input is range-checked: a result may be
// infinite or NaN.
OrificeOutcome CalculateOrifice(OrificePlateDesign& d);
// The same, giving beside the record the warnings of a Calculated case (OrificeRunWarnings);
// none on a failure.
OrificeOutcome CalculateOrifice(OrificePlateDesign& d, std::vector<OrificeWarning>& warnings);

// The steps behind the result, for whoever needs to show or check them.
// v, m/s: the mean velocity in the pipe after the plate, rounded to single precision.
float FlowVelocity(float flowLitresPerSecond, float downstreamInnerMm);
// A′ = √ξ + 1 for the required head (mH2O) at velocity v (mode 0), before any rounding.
double BoreFactor(float headLoss, float velocity);

// What one run of an orifice calculation gives.
struct OrificeRun {
  // The record after CalculateOrifice: on a failure as it was given.
  OrificePlateDesign design;
  std::vector<OrificeWarning> warnings;
  // Calculated, or the diameter that is not in the table.
  OrificeOutcome outcome = OrificeOutcome::Calculated;
};
// CalculateOrifice on a copy of the record.
OrificeRun RunOrifice(const OrificePlateDesign& design);

// The message a caller shows for a failure; "" for Calculated.
const char* OrificeOutcomeMessage(OrificeOutcome o);
