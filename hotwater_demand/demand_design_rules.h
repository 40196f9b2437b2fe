// The design rules of a demand calculation (GB 50015-2019 §6.4.1), one rule a row, and the
// notes of a calculated case that breaks them. Numbers only; the words are composed by whoever
// shows them (report/demand_warning_text.h).
#pragma once

#include <vector>

#include "hotwater_demand/hot_water_demand.h"

// The inputs a note names.
enum class DemandQuantity : unsigned char { HotTemp, LossFactor };

enum class DemandWarningKind : unsigned char {
  OutsideRecommendedRange = 1,  // the value lies outside the clause's range
  OtherThanQuotaTemp = 2,       // tr is not the temperature the quotas are given at
};

enum class DemandRuleSource : unsigned char {
  Gb50015Clause6_4_1 = 1,  // GB 50015-2019 第6.4.1条
};

struct DemandWarning {
  DemandWarningKind kind;
  DemandQuantity quantity;
  double value;  // the input as the case holds it
  double min;    // the rule's range; min == max for a single value
  double max;
  DemandRuleSource source;

  // Every note of this tool is a design rule's: the calculation itself always holds.
  bool IsDesignRule() const { return true; }
};

struct DemandDesignRule {
  DemandQuantity quantity;
  float HotWaterDemand::*member;
  float min;  // inclusive, as the field reads the written bound
  float max;
  DemandWarningKind kind;
  DemandRuleSource source;
};

// Cγ 1.10–1.15; the quotas of table 6.2.1-1 are given for 60 °C hot water, so another tr does
// not match the quota it is computed from.
inline constexpr DemandDesignRule kDemandDesignRules[] = {
    {DemandQuantity::LossFactor, &HotWaterDemand::m_lossFactor, 1.10f, 1.15f,
     DemandWarningKind::OutsideRecommendedRange, DemandRuleSource::Gb50015Clause6_4_1},
    {DemandQuantity::HotTemp, &HotWaterDemand::m_hotTemp, 60.0f, 60.0f,
     DemandWarningKind::OtherThanQuotaTemp, DemandRuleSource::Gb50015Clause6_4_1},
};

// The notes of the rules a calculated case breaks, in the table's order.
std::vector<DemandWarning> DemandDesignNotes(const HotWaterDemand& d);
