// The notes of a hot-water case outside the ranges of its design rules.
#include "hotwater/hot_water_design_rules.h"

#include <algorithm>

void AddHotWaterDesignNotes(const HotWaterDesign& d, int fuel,
                            std::vector<HotWaterWarning>& warnings) {
  // Counted before the loop appends, so a note added here never silences a later rule on the same
  // quantity.
  const auto calculation = warnings.size();
  const auto told = [&](HotWaterQuantity q) {
    // Iterators are taken afresh on each call because push_back may reallocate the vector.
    return std::any_of(warnings.begin(), warnings.begin() + calculation,
                       [q](const HotWaterWarning& w) { return w.quantity == q; });
  };
  for (const HotWaterDesignRule& rule : kHotWaterDesignRules) {
    const unsigned reached = ResultsReachedBy(rule.quantity, d);
    if (reached == 0 || !BreaksRule(rule, d, fuel) || told(rule.quantity)) continue;
    // Heater efficiency 80 with fuel 1 yields {80, 50, 70, 1}; entry 0 stands for fuel 0 or for no
    // particular fuel, and the rule's kind tells which.
    const double entry = rule.fuel == kAnyFuel ? 0 : rule.fuel;
    warnings.push_back({rule.kind,
                        rule.quantity,
                        {d.*rule.member, rule.range.min, rule.range.max, entry},
                        reached,
                        rule.source});
  }
}
