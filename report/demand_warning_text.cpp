// The Chinese sentences of the demand calculation's design-rule notes.
#include "report/demand_warning_text.h"

#include "platform/core/field_text.h"

namespace {

// Narrowed to float first, so a limit held as the double 1.15 is written as a field holding that
// float would be.
std::string Number(double value) { return FieldTextFromFloat(static_cast<float>(value)); }

const char* SourceName(DemandRuleSource source) {
  switch (source) {
    case DemandRuleSource::Gb50015Clause6_4_1:
      return "GB 50015-2019第6.4.1条";
  }
  return "";
}

}  // namespace

// The range sentence writes both limits; the quota sentence takes min alone, as the temperature
// the quota is given for, and does not read max.
std::string WarningText(const DemandWarning& w, const WarningWords& words) {
  const std::string source = SourceName(w.source);
  switch (w.kind) {
    case DemandWarningKind::OutsideRecommendedRange:
      return "热损失系数Cγ为" + Number(w.value) + "，超出" + source + "的" + Number(w.min) + "～" +
             Number(w.max);
    case DemandWarningKind::OtherThanQuotaTemp:
      return "热水温度tr为" + Number(w.value) + words.degrees + "，" + source + "的热水用水定额按" +
             Number(w.min) + words.degrees + "计";
  }
  return "";
}
