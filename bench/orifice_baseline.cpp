// The orifice calculation in one function. The formulas repeat those of CalculateOrifice on
// purpose: this is the cost of the bare arithmetic that the library is measured against. The
// table search is the table's own inline one, as in the library.
#include "bench/orifice_baseline.h"

#include <cmath>

#include "orifice/nominal_diameter_table.h"

OrificeOutcome CalculateOrificeBaseline(OrificePlateDesign& d) {
  const NominalDiameter* upstream = FindNominalDiameter(d.m_upstreamDN);
  if (!upstream) return OrificeOutcome::BadUpstreamDiameter;
  const NominalDiameter* downstream = FindNominalDiameter(d.m_downstreamDN);
  if (!downstream) return OrificeOutcome::BadDownstreamDiameter;

  const double D = double{upstream->inner} * 0.001;
  const double d2 = double{downstream->inner} * 0.001;
  const double v = static_cast<float>((double{d.m_flow} * 0.004) / ((d2 * d2) * 3.1416));
  if (d.m_solveFor == 0) {
    const double h = d.m_headLoss;
    const double aPrime = std::sqrt((h + h) * 9.81 / (v * v)) + 1;
    const double a = static_cast<float>(aPrime);
    const double b = aPrime * 1.175 + 1.75;
    const double n = (b - std::sqrt(b * b - a * double{7.7f})) / (a + a);
    d.m_orificeDiameter = static_cast<float>(std::sqrt(n) * D * 1000);
  } else {
    const double r = (double{d.m_orificeDiameter} * 0.001) / D;
    const double n = r * r;
    const double k = ((1.1 - n) * (1.75 / n)) / (1.175 - n) - 1;
    d.m_headLoss = static_cast<float>(k * k * v * v * 0.0509683995922528);
  }
  return OrificeOutcome::Calculated;
}
