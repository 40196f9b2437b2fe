// The notes of a demand case outside its design rules.
#include "hotwater_demand/demand_design_rules.h"

std::vector<DemandWarning> DemandDesignNotes(const HotWaterDemand& d) {
  std::vector<DemandWarning> notes;
  for (const DemandDesignRule& rule : kDemandDesignRules) {
    const float value = d.*rule.member;
    if (value >= rule.min && value <= rule.max) continue;
    notes.push_back({rule.kind, rule.quantity, value, rule.min, rule.max, rule.source});
  }
  return notes;
}
