// The warnings of a calculated orifice case, from the record it left.
#include "orifice/orifice_warnings.h"

#include <cmath>

#include "orifice/calculate_orifice.h"
#include "orifice/nominal_diameter_table.h"
#include "orifice/orifice_design_rules.h"

namespace {

using Q = OrificeQuantity;
using Kind = OrificeWarningKind;

// The causes of a result that is not finite, in the order of the calculation's inputs.
void AddCauses(std::vector<OrificeWarning>& warnings, const OrificePlateDesign& d,
               bool velocityZero) {
  const bool boreKnown = d.m_solveFor != 0;
  const Q given = boreKnown ? Q::OrificeDiameter : Q::HeadLoss;
  const double givenValue = boreKnown ? d.m_orificeDiameter : d.m_headLoss;
  if (!std::isfinite(d.m_flow)) warnings.push_back({Kind::InputNotFinite, Q::Flow, d.m_flow});
  if (!std::isfinite(givenValue)) warnings.push_back({Kind::InputNotFinite, given, givenValue});
  // The test is on the velocity, not the flow, so a flow too small to give a nonzero float
  // velocity is reported as zero too.
  if (velocityZero) warnings.push_back({Kind::ZeroFlow, Q::Flow, d.m_flow});
  // Minus infinity is below 0 as well and gets this warning after InputNotFinite; NaN compares
  // false and gets only that one.
  if (!boreKnown && givenValue < 0) warnings.push_back({Kind::NegativeHeadLoss, given, givenValue});
  if (boreKnown && givenValue == 0) warnings.push_back({Kind::ZeroBore, given, givenValue});
}

}  // namespace

std::vector<OrificeWarning> OrificeRunWarnings(const OrificePlateDesign& calculated) {
  const OrificePlateDesign& d = calculated;
  const bool boreKnown = d.m_solveFor != 0;
  const double result = boreKnown ? d.m_headLoss : d.m_orificeDiameter;
  std::vector<OrificeWarning> warnings;
  if (!std::isfinite(result)) {
    const NominalDiameter* downstream = FindNominalDiameter(d.m_downstreamDN);
    const bool velocityZero = downstream && FlowVelocity(d.m_flow, downstream->inner) == 0;
    AddCauses(warnings, d, velocityZero);
    // With no input to blame, the result itself is named, so a result that is not finite never
    // goes without a warning.
    if (warnings.empty()) {
      warnings.push_back(
          {Kind::ResultNotFinite, boreKnown ? Q::HeadLoss : Q::OrificeDiameter, result});
    }
  }
  // This must come last, as the notes skip quantities already named here: when a given bore of 0
  // has raised ZeroBore, the 30 % and 20 mm rules add nothing.
  AddOrificeDesignNotes(d, warnings);
  return warnings;
}
