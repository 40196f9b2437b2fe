// The orifice-plate calculation: ξ = (1.75·(D²/d²)·(1.1 − n)/(1.175 − n) − 1)², H = ξ·v²/(2g).
#include "orifice/calculate_orifice.h"

#include <cmath>

#include "orifice/nominal_diameter_table.h"

namespace {

constexpr double kMetresPerMillimetre = 0.001;
constexpr double kCubicMetresPerLitreTimesFour = 0.004;  // Q/1000 over π·d²/4
constexpr double kPi = 3.1416;
constexpr double kGravity = 9.81;  // m/s²
// The quadratic's 4 × 1.925 has always been a single-precision constant; widening keeps its
// float value 7.699999809265137, which the bores depend on.
constexpr float kFourTimesConstantTerm = 7.7f;
constexpr double kOneOverTwoG = 0.0509683995922528;  // s²/m, 1/(2 × 9.81)

// Mode 0: the bore (mm) that takes away head `headLoss` at velocity v, in a pipe of inner
// diameter D (m). Solves A·n² − B·n + 1.925 = 0 for its smaller root, with √ξ = A − 1.
float SolveBore(float headLoss, float velocity, double upstreamInner) {
  const double aPrime = BoreFactor(headLoss, velocity);
  const double a = static_cast<float>(aPrime);  // A enters the last two terms rounded
  const double b = aPrime * 1.175 + 1.75;
  const double n =
      (b - std::sqrt(b * b - a * static_cast<double>(kFourTimesConstantTerm))) / (a + a);
  return static_cast<float>(std::sqrt(n) * upstreamInner * 1000);
}

// Mode 1: the head (mH2O) that a bore of `boreMm` takes away at velocity v.
float EvaluateHeadLoss(double boreMm, double velocity, double upstreamInner) {
  const double r = (boreMm * kMetresPerMillimetre) / upstreamInner;
  const double n = r * r;
  const double k = ((1.1 - n) * (1.75 / n)) / (1.175 - n) - 1;
  return static_cast<float>(k * k * velocity * velocity * kOneOverTwoG);
}

}  // namespace

float FlowVelocity(float flowLitresPerSecond, float downstreamInnerMm) {
  const double d2 = downstreamInnerMm * kMetresPerMillimetre;
  const double flow = flowLitresPerSecond;
  return static_cast<float>((flow * kCubicMetresPerLitreTimesFour) / ((d2 * d2) * kPi));
}

double BoreFactor(float headLoss, float velocity) {
  const double h = headLoss;
  const double v = velocity;
  return std::sqrt((h + h) * kGravity / (v * v)) + 1;
}

OrificeOutcome CalculateOrifice(OrificePlateDesign& d) {
  const NominalDiameter* upstream = FindNominalDiameter(d.m_upstreamDN);
  if (!upstream) return OrificeOutcome::BadUpstreamDiameter;
  const NominalDiameter* downstream = FindNominalDiameter(d.m_downstreamDN);
  if (!downstream) return OrificeOutcome::BadDownstreamDiameter;

  const double upstreamInner = upstream->inner * kMetresPerMillimetre;  // D, m
  const float velocity = FlowVelocity(d.m_flow, downstream->inner);

  if (d.m_solveFor == 0) {
    d.m_orificeDiameter = SolveBore(d.m_headLoss, velocity, upstreamInner);
  } else {
    d.m_headLoss = EvaluateHeadLoss(d.m_orificeDiameter, velocity, upstreamInner);
  }
  return OrificeOutcome::Calculated;
}

OrificeOutcome CalculateOrifice(OrificePlateDesign& d, std::vector<OrificeWarning>& warnings) {
  const OrificeOutcome outcome = CalculateOrifice(d);
  warnings =
      outcome == OrificeOutcome::Calculated ? OrificeRunWarnings(d) : std::vector<OrificeWarning>();
  return outcome;
}

OrificeRun RunOrifice(const OrificePlateDesign& design) {
  OrificeRun run{design};
  run.outcome = CalculateOrifice(run.design, run.warnings);
  return run;
}

const char* OrificeOutcomeMessage(OrificeOutcome o) {
  switch (o) {
    case OrificeOutcome::BadUpstreamDiameter:
      return "D1不是有效的公称直径!";
    case OrificeOutcome::BadDownstreamDiameter:
      return "D2不是有效的公称直径!";
    case OrificeOutcome::Calculated:
      break;
  }
  return "";
}
