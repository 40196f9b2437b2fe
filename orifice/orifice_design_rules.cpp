// The notes of an orifice case against the rules for a plate.
#include "orifice/orifice_design_rules.h"

#include <algorithm>

#include "orifice/nominal_diameter_table.h"

namespace {

constexpr double kPercent = 100.0;

double ValueOf(OrificeQuantity q, const OrificePlateDesign& d) {
  return q == OrificeQuantity::UpstreamDN ? d.m_upstreamDN : d.m_orificeDiameter;
}

// Compared as value × 100 against percent × D, both exact in double for a float value and a
// whole percent, so that a bore at exactly the share passes.
bool Breaks(const OrificeDesignRule& rule, double value, double pipeInner) {
  const bool share = rule.unit == OrificeLimitUnit::PercentOfPipe;
  const double lhs = share ? value * kPercent : value;
  const double rhs = share ? rule.limit * pipeInner : rule.limit;
  return rule.bound == OrificeBound::AtLeast ? lhs < rhs : lhs >= rhs;
}

}  // namespace

void AddOrificeDesignNotes(const OrificePlateDesign& calculated,
                           std::vector<OrificeWarning>& warnings) {
  const OrificePlateDesign& d = calculated;
  const NominalDiameter* upstream = FindNominalDiameter(d.m_upstreamDN);
  if (upstream == nullptr) return;  // not calculated
  const double pipeInner = upstream->inner;
  const auto calculation = warnings.size();
  const auto told = [&](OrificeQuantity q) {
    return std::any_of(warnings.begin(), warnings.begin() + calculation,
                       [q](const OrificeWarning& w) { return w.quantity == q; });
  };
  for (const OrificeDesignRule& rule : kOrificeDesignRules) {
    if (rule.modes == OrificeModes::BoreGiven && d.m_solveFor == 0) continue;
    const double value = ValueOf(rule.quantity, d);
    if (!Breaks(rule, value, pipeInner) || told(rule.quantity)) continue;
    OrificeLimit limit{.bound = rule.limit};
    if (rule.unit == OrificeLimitUnit::PercentOfPipe) {
      limit = {.bound = rule.limit * pipeInner / kPercent,
               .pipeInner = pipeInner,
               .percent = rule.limit};
    }
    warnings.push_back({rule.kind, rule.quantity, value, limit, rule.source});
  }
}
