// The Chinese sentences of the hot-water and orifice warnings.
#include "report/warning_text.h"

#include "hotwater/fuel_catalogue.h"
#include "platform/core/field_text.h"

namespace {

using HQ = HotWaterQuantity;
using HKind = HotWaterWarningKind;

// A value as its field shows it: every value a warning names is a float of the record or a
// double that stands for one (a table's pressure, a mean temperature).
std::string Number(double value) { return FieldTextFromFloat(static_cast<float>(value)); }

// The switch has no default, so a compiler that checks enum switches can point out a quantity
// added without a name. The empty string after it serves only values outside the listed ones.
const char* Name(HotWaterQuantity q) {
  switch (q) {
    case HQ::MaxHourlyFlow:
      return "热水用量";
    case HQ::HotTemp:
      return "热水温度";
    case HQ::ColdTemp:
      return "冷水温度";
    case HQ::LossFactor:
      return "热损系数C";
    case HQ::ScaleFactor:
      return "水垢系数ε";
    case HQ::TransferCoeff:
      return "传热系数K";
    case HQ::PipeLossPercent:
      return "热损占小时耗热";
    case HQ::PipeTempDrop:
      return "热水温差";
    case HQ::ExtraFlowPercent:
      return "循环附加流量占小时用量";
    case HQ::MediumOutTemp:
      return "热媒出水温度";
    case HQ::MediumInTemp:
      return "热媒进水温度";
    case HQ::SteamPressure:
      return "蒸汽压力";
    case HQ::HeaterEfficiency:
      return "加热器效率";
    case HQ::CalorificValue:
      return "发热量";
    case HQ::SaturationTemp:
      return "蒸汽饱和温度";
    case HQ::HourlyHeat:
      return "耗热量";
    case HQ::MediumConsumption:
      return "热媒耗量";
    case HQ::TransferArea:
      return "传热面积";
    case HQ::CirculationFlow:
      return "循环流量";
    case HQ::FuelConsumption:
      return "燃料消耗量";
  }
  return "";
}

const char* Name(OrificeQuantity q) {
  switch (q) {
    case OrificeQuantity::Flow:
      return "流量";
    case OrificeQuantity::HeadLoss:
      return "要减压力";
    case OrificeQuantity::OrificeDiameter:
      return "孔板直径";
    case OrificeQuantity::UpstreamDN:
      return "板前管径D1";
  }
  return "";
}

// The form writes the same unit for each fuel, so the index goes unused; the parameter is there to
// fit WarningWords::calorificUnit.
std::string FormCalorificUnit(int) { return " W"; }

// The unit a rule's value is told with, its blank included where the unit is Latin; the
// factors have none. A fuel's range names its fuel in values[3].
std::string Unit(const HotWaterWarning& w, const WarningWords& words) {
  switch (w.quantity) {
    case HQ::PipeLossPercent:
    case HQ::HeaterEfficiency:
      return "%";
    case HQ::CalorificValue:
      // values[3] is a fuel index only in a warning of kind OutsideFuelRange. For another kind the
      // words get -1, meaning no fuel, instead of a number with a different meaning.
      return words.calorificUnit(w.kind == HKind::OutsideFuelRange ? static_cast<int>(w.values[3])
                                                                   : -1);
    case HQ::PipeTempDrop:
      return words.degrees;
    default:
      return "";
  }
}

// What stands between "超出" and the range: where the range is written.
std::string SourceWords(const HotWaterWarning& w, const WarningWords& words) {
  // Returns before values[3] is read, since a range from the report's text has no fuel to name.
  if (w.source == HotWaterRuleSource::ReportText) return words.reportRange;
  // The lookup can give nullptr for an index without a fuel; the sentence then keeps its shape and
  // just lacks the fuel's name.
  const FuelEntry* fuel = LookupFuel(static_cast<int>(w.values[3]));
  return std::string(words.notesRange) + (fuel != nullptr ? fuel->listLabel : "") + "的";
}

const char* SourceName(OrificeRuleSource source) {
  switch (source) {
    case OrificeRuleSource::Gb50974Clause10_3_1:
      return "GB 50974-2014第10.3.1条";
    // None has no words. The sentences built outside RuleText do not ask for a source.
    case OrificeRuleSource::None:
      break;
  }
  return "";
}

// "热损系数C为1.5，超出计算书推荐的1.1～1.2", "发热量为3000 W，超出参数选择说明中煤的4648～6973 W".
std::string RuleText(const HotWaterWarning& w, const WarningWords& words) {
  const std::string unit = Unit(w, words);
  // values[0] is the value found and values[1] and values[2] are the limits. The unit follows the
  // upper limit only, so 4648 and 6973 with " W" become "4648～6973 W".
  const std::string range = Number(w.values[1]) + "～" + Number(w.values[2]) + unit;
  return std::string(Name(w.quantity)) + "为" + Number(w.values[0]) + unit + "，超出" +
         SourceWords(w, words) + range;
}

// "孔板直径12.84 mm小于20 mm（GB 50974-2014第10.3.1条）".
std::string RuleText(const OrificeWarning& w) {
  // Made ahead of the switch because two of the kinds compare the bore with the pipe's inner
  // diameter.
  const std::string pipe = "板前管内径" + Number(w.limit.pipeInner) + " mm";
  std::string text = Name(w.quantity);
  switch (w.kind) {
    case OrificeWarningKind::UpstreamBelowMinimum:
      text += "为DN" + Number(w.value) + "，小于DN" + Number(w.limit.bound);
      break;
    case OrificeWarningKind::BoreBelowShareOfPipe:
      // Gives the share and the length it comes to: for a pipe of 100 mm and a share of 30, the
      // sentence ends in "的30%即30 mm". The bound is taken from the warning, not worked out again
      // here.
      text += Number(w.value) + " mm小于" + pipe + "的" + Number(w.limit.percent) + "%即" +
              Number(w.limit.bound) + " mm";
      break;
    case OrificeWarningKind::BoreBelowMinimum:
      text += Number(w.value) + " mm小于" + Number(w.limit.bound) + " mm";
      break;
    // WarningText sends just four kinds here and three have their own case, so the default stands
    // for BoreNotBelowPipe. A new rule kind needs its own case, or it would get this sentence.
    default:  // BoreNotBelowPipe
      text += Number(w.value) + " mm不小于" + pipe + "，孔板不起减压作用";
      break;
  }
  return text + "（" + SourceName(w.source) + "）";
}

// "热媒耗量、传热面积": the results a warning stands for, in the form's order.
std::string ResultNames(const HotWaterWarning& w) {
  std::string names;
  // The order of the names comes from kHotWaterResults, not from the warning.
  for (HQ result : kHotWaterResults) {
    if (!w.Affects(result)) continue;
    // The mark goes before each name but the first one written, so results that are skipped leave
    // no stray separator at either end.
    if (!names.empty()) names += "、";
    names += Name(result);
  }
  return names;
}

std::string Temperature(HotWaterQuantity q, double value, const WarningWords& words) {
  return std::string(Name(q)) + Number(value) + words.degrees;
}

std::string SteamText(const HotWaterWarning& w) {
  // values[1] is the pressure the run calculated with, values[2] and values[3] the ends of the
  // table. With 1.2, 0.9, 0 and 0.9 the sentence says 1.2 MPa is above 0～0.9 MPa and that 0.9 MPa
  // was used.
  const std::string range = "饱和蒸汽表的范围" + Number(w.values[2]) + "～" + Number(w.values[3]) +
                            " MPa（表压），按" + Number(w.values[1]) + " MPa计算";
  const std::string given = "蒸汽压力" + Number(w.values[0]);
  switch (w.kind) {
    case HKind::SteamPressureBelowTable:
      return given + " MPa低于" + range;
    case HKind::SteamPressureAboveTable:
      return given + " MPa高于" + range;
    default:
      // A pressure that is not a number gets no " MPa" after it, which is why the unit is left out
      // of `given` and added in the two cases above.
      return given + "不是数值，不在" + range;
  }
}

}  // namespace

// Holds only addresses of literals and of a function, so it is set before any code runs and other
// files' static initialisers may use it. The header's extern declaration gives this const object
// its external linkage.
const WarningWords kFormWords = {"度", " mH2O", FormCalorificUnit, "计算书推荐的",
                                 "参数选择说明中"};

// What values[] holds depends on the kind: for the temperature comparisons it is the two
// temperatures compared, for a rule the value and its limits. A new kind must fill the array in
// the order its sentence reads it.
std::string WarningText(const HotWaterWarning& w, const WarningWords& words) {
  const double first = w.values[0];
  const double second = w.values[1];
  switch (w.kind) {
    case HKind::SteamPressureBelowTable:
    case HKind::SteamPressureAboveTable:
    case HKind::SteamPressureNotANumber:
      return SteamText(w);
    case HKind::HotNotAboveCold:
      return Temperature(HQ::HotTemp, first, words) + "不高于" +
             Temperature(HQ::ColdTemp, second, words) + "，耗热量不大于0";
    case HKind::MediumInletNotAboveOutlet:
      return Temperature(HQ::MediumInTemp, first, words) + "不高于" +
             Temperature(HQ::MediumOutTemp, second, words) + "，热媒耗量不是有效数值";
    case HKind::MeanDifferenceNotPositive:
      // The steam case compares the saturation temperature, the other the medium's mean
      // temperature. That mean has no entry among the quantities named above, so both names are
      // written out here.
      return std::string(w.quantity == HQ::SaturationTemp ? "蒸汽饱和温度" : "热媒平均温度") +
             Number(first) + words.degrees + "不高于冷热水平均温度" + Number(second) +
             words.degrees + "，计算温差Δt不大于0";
    case HKind::ColdEndDifferenceNotPositive:
      // A logarithmic mean needs a positive difference at both ends of the heater. This case is
      // the end where the cold water is, the next one the end where the hot water is; w.quantity
      // tells which temperature of the medium was compared.
      return Temperature(w.quantity, first, words) + "不高于" +
             Temperature(HQ::ColdTemp, second, words) + "，即热式的对数平均温差不成立";
    case HKind::HotEndDifferenceNotPositive:
      return Temperature(w.quantity, first, words) + "不高于" +
             Temperature(HQ::HotTemp, second, words) + "，即热式的对数平均温差不成立";
    case HKind::InputNotFinite:
      return std::string(Name(w.quantity)) + "为" + Number(first) + "，" + ResultNames(w) +
             "不是有限数值";
    // The zero is fixed text, not values[0], so the sentence does not depend on how a field would
    // write a negative zero.
    case HKind::InputZero:
      return std::string(Name(w.quantity)) + "为0，" + ResultNames(w) + "不是有限数值";
    case HKind::ResultNotFinite:
      return std::string(Name(w.quantity)) + "为" + Number(first) + "，超出了单精度数值的范围";
    case HKind::OutsideRecommendedRange:
    case HKind::OutsideFuelRange:
      return RuleText(w, words);
  }
  return "";
}

std::string WarningText(const OrificeWarning& w, const WarningWords& words) {
  // Made for the kinds below that print it; RuleText formats its numbers itself.
  const std::string value = Number(w.value);
  switch (w.kind) {
    case OrificeWarningKind::InputNotFinite:
      return std::string(Name(w.quantity)) + "为" + value + "，计算结果不是有限数值";
    case OrificeWarningKind::ZeroFlow:
      return "流量" + value + " L/s时流速为0，计算结果不是有限数值";
    case OrificeWarningKind::NegativeHeadLoss:
      // The head's unit comes from the words, blank included, while the flow's L/s is fixed in its
      // sentence.
      return "要减压力" + value + words.headLoss + "为负数，无孔板直径可求";
    case OrificeWarningKind::ZeroBore:
      return "孔板直径为0，计算结果不是有限数值";
    case OrificeWarningKind::ResultNotFinite:
      return std::string(Name(w.quantity)) + "为" + value + "，超出了单精度数值的范围";
    case OrificeWarningKind::UpstreamBelowMinimum:
    case OrificeWarningKind::BoreBelowShareOfPipe:
    case OrificeWarningKind::BoreBelowMinimum:
    case OrificeWarningKind::BoreNotBelowPipe:
      // RuleText for the plate takes no words: its sizes are in mm or DN whichever words the
      // caller gives.
      return RuleText(w);
  }
  return "";
}
