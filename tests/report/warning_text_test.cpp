// The sentences of the warnings: every kind of both tools with the values it names, written as
// the fields show numbers, and the line that joins them.
#include "report/warning_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hotwater/hot_water_run.h"
#include "tests/support/example_design.h"
#include "tests/support/locale_guard.h"

namespace {

using Q = HotWaterQuantity;
using Kind = HotWaterWarningKind;

// Masks of the results a warning touches. In the table the InputNotFinite row with kMedium expects
// both names, 热媒耗量 and then 传热面积, while the steam pressure rows carry the same mask and expect no
// result name, so the mask shows in the text for some kinds and not for others.
constexpr unsigned kMedium = ResultBit(Q::MediumConsumption) | ResultBit(Q::TransferArea);
constexpr unsigned kArea = ResultBit(Q::TransferArea);
constexpr unsigned kCirculation = ResultBit(Q::CirculationFlow);
constexpr unsigned kFuel = ResultBit(Q::FuelConsumption);
// The source of a broken range. Rows with kReport expect the words 计算书推荐的 before the range, and
// rows with kNotes expect 参数选择说明中 followed by the name of the fuel.
constexpr HotWaterRuleSource kReport = HotWaterRuleSource::ReportText;
constexpr HotWaterRuleSource kNotes = HotWaterRuleSource::ParameterNotes;

// One row: a warning built by hand and the exact sentence it must give. No calculation runs, so a
// row can hold values that a run would reach only with special inputs.
struct HotWaterText {
  HotWaterWarning warning;
  const char* text;
};

// The braces hold kind, quantity, values, result mask and, for design rules, the source. What the
// values mean depends on the kind. The steam pressure rows give the input, the pressure calculated
// with, and the table's two bounds: {1.2f, 0.9, 0, 0.9} reads as 1.2 MPa, above 0～0.9, calculated
// at 0.9. The range rules give the input, the lower bound, the upper bound and, for
// OutsideFuelRange, the fuel's index: {60, 70, 80, 4} is 60% against the 70～80% of 电. Floats are
// expected in their short form, 1.2 and not the digits of the widened double.
const HotWaterText kHotWaterTexts[] = {
    {{Kind::SteamPressureBelowTable, Q::SteamPressure, {-0.05f, 0, 0, 0.9}, kMedium},
     "蒸汽压力-0.05 MPa低于饱和蒸汽表的范围0～0.9 MPa（表压），按0 MPa计算"},
    {{Kind::SteamPressureAboveTable, Q::SteamPressure, {1.2f, 0.9, 0, 0.9}, kMedium},
     "蒸汽压力1.2 MPa高于饱和蒸汽表的范围0～0.9 MPa（表压），按0.9 MPa计算"},
    {{Kind::SteamPressureNotANumber, Q::SteamPressure, {NAN, 0, 0, 0.9}, kMedium},
     "蒸汽压力nan不是数值，不在饱和蒸汽表的范围0～0.9 MPa（表压），按0 MPa计算"},
    {{Kind::HotNotAboveCold, Q::HotTemp, {5, 10.5f}, 0},
     "热水温度5度不高于冷水温度10.5度，耗热量不大于0"},
    {{Kind::MediumInletNotAboveOutlet, Q::MediumInTemp, {70, 70}, kMedium},
     "热媒进水温度70度不高于热媒出水温度70度，热媒耗量不是有效数值"},
    {{Kind::MeanDifferenceNotPositive, Q::MediumInTemp, {35, 37.5}, ResultBit(Q::TransferArea)},
     "热媒平均温度35度不高于冷热水平均温度37.5度，计算温差Δt不大于0"},
    {{Kind::ColdEndDifferenceNotPositive, Q::MediumInTemp, {8, 10}, ResultBit(Q::TransferArea)},
     "热媒进水温度8度不高于冷水温度10度，即热式的对数平均温差不成立"},
    {{Kind::HotEndDifferenceNotPositive,
      Q::SaturationTemp,
      {99.6, 100},
      ResultBit(Q::TransferArea)},
     "蒸汽饱和温度99.6度不高于热水温度100度，即热式的对数平均温差不成立"},
    {{Kind::InputNotFinite, Q::MediumInTemp, {INFINITY}, kMedium},
     "热媒进水温度为inf，热媒耗量、传热面积不是有限数值"},
    {{Kind::InputZero, Q::PipeTempDrop, {0}, ResultBit(Q::CirculationFlow)},
     "热水温差为0，循环流量不是有限数值"},
    {{Kind::ResultNotFinite, Q::FuelConsumption, {INFINITY}, ResultBit(Q::FuelConsumption)},
     "燃料消耗量为inf，超出了单精度数值的范围"},
    // Design rules: each names its range and where the range is written.
    {{Kind::OutsideRecommendedRange, Q::LossFactor, {1.5f, 1.1f, 1.2f, 0}, kArea, kReport},
     "热损系数C为1.5，超出计算书推荐的1.1～1.2"},
    {{Kind::OutsideRecommendedRange, Q::ScaleFactor, {0.55f, 0.6f, 0.8f, 0}, kArea, kReport},
     "水垢系数ε为0.55，超出计算书推荐的0.6～0.8"},
    {{Kind::OutsideRecommendedRange, Q::PipeLossPercent, {12.5f, 5, 10, 0}, kCirculation, kReport},
     "热损占小时耗热为12.5%，超出计算书推荐的5～10%"},
    {{Kind::OutsideRecommendedRange, Q::PipeTempDrop, {4, 5, 15, 0}, kCirculation, kReport},
     "热水温差为4度，超出计算书推荐的5～15度"},
    {{Kind::OutsideFuelRange, Q::CalorificValue, {3000, 4648, 6973, 0}, kFuel, kNotes},
     "发热量为3000 W，超出参数选择说明中煤的4648～6973 W"},
    {{Kind::OutsideFuelRange, Q::HeaterEfficiency, {90, 35, 65, 0}, kFuel, kNotes},
     "加热器效率为90%，超出参数选择说明中煤的35～65%"},
    {{Kind::OutsideFuelRange, Q::HeaterEfficiency, {60, 70, 80, 4}, kFuel, kNotes},
     "加热器效率为60%，超出参数选择说明中电的70～80%"},
    {{Kind::OutsideFuelRange, Q::CalorificValue, {20000, 9297, 12783, 3}, kFuel, kNotes},
     "发热量为20000 W，超出参数选择说明中天然气的9297～12783 W"},
};

// The guard stays in force for the whole loop, since a German locale would write 1,2 for 1.2 in
// any formatting that follows the C locale.
TEST(WarningText, EveryHotWaterKindNamesItsValues) {
  LocaleGuard german("de_DE.UTF-8");  // the numbers keep their full stop
  for (const HotWaterText& row : kHotWaterTexts) {
    SCOPED_TRACE(row.text);
    // EXPECT rather than ASSERT, so one wrong sentence does not hide the rows after it; the trace
    // above names the row that failed.
    EXPECT_EQ(WarningText(row.warning), row.text);
  }
}

// The same check for the orifice tool, whose warnings hold the value on its own, then the limits
// in braces, then the rule's source. The limits may be left out, as the rows for non-finite, zero
// or negative values do.
TEST(WarningText, EveryOrificeKindNamesItsValues) {
  using OQ = OrificeQuantity;
  using OKind = OrificeWarningKind;
  // Rows with this source must end with the clause in brackets, and rows without a source must
  // cite nothing.
  constexpr OrificeRuleSource kClause = OrificeRuleSource::Gb50974Clause10_3_1;
  const struct {
    // For a bore measured against the pipe, the limits are the bound, the pipe's inner diameter
    // and the percentage: {46.5, 155, 30} is 30% of 155 mm, which is 46.5 mm, and the bore of
    // 22.779324 mm lies below it.
    OrificeWarning warning;
    const char* text;
  } rows[] = {
      {{OKind::InputNotFinite, OQ::Flow, NAN}, "流量为nan，计算结果不是有限数值"},
      {{OKind::ZeroFlow, OQ::Flow, 0}, "流量0 L/s时流速为0，计算结果不是有限数值"},
      {{OKind::NegativeHeadLoss, OQ::HeadLoss, -2.5}, "要减压力-2.5 mH2O为负数，无孔板直径可求"},
      {{OKind::ZeroBore, OQ::OrificeDiameter, 0}, "孔板直径为0，计算结果不是有限数值"},
      {{OKind::ResultNotFinite, OQ::HeadLoss, INFINITY}, "要减压力为inf，超出了单精度数值的范围"},
      {{OKind::UpstreamBelowMinimum, OQ::UpstreamDN, 40, {50}, kClause},
       "板前管径D1为DN40，小于DN50（GB 50974-2014第10.3.1条）"},
      {{OKind::BoreBelowShareOfPipe, OQ::OrificeDiameter, 22.779324f, {46.5, 155, 30}, kClause},
       "孔板直径22.779324 mm小于板前管内径155 mm的30%即46.5 mm（GB 50974-2014第10.3.1条）"},
      {{OKind::BoreBelowMinimum, OQ::OrificeDiameter, 12.841901f, {20}, kClause},
       "孔板直径12.841901 mm小于20 mm（GB 50974-2014第10.3.1条）"},
      {{OKind::BoreNotBelowPipe, OQ::OrificeDiameter, 160, {155, 155, 100}, kClause},
       "孔板直径160 mm不小于板前管内径155 mm，孔板不起减压作用（GB 50974-2014第10.3.1条）"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(WarningText(row.warning), row.text);
  }
}

TEST(WarningLine, JoinsTheRunsSentencesInItsOrder) {
  // Steam with a storage heater and the first fuel's presets is a case without warnings, so the
  // line must be empty, with no separator left in it.
  HotWaterDesign d = ExampleDesign(0, 0);
  EXPECT_EQ(WarningLine(RunHotWaterCalculation(d, 0).warnings), "");
  d.m_steamPressure = 1.2f;
  d.m_heaterEfficiency = 0;
  // Two inputs are now wrong, and the pressure's sentence must come before the efficiency's, with
  // one ； between them and none at the end. An efficiency of 0 also lies outside the fuel's range,
  // yet exactly one sentence about it is expected.
  EXPECT_EQ(WarningLine(RunHotWaterCalculation(d, 0).warnings),
            "蒸汽压力1.2 MPa高于饱和蒸汽表的范围0～0.9 MPa（表压），按0.9 MPa计算；"
            "加热器效率为0，燃料消耗量不是有限数值");
}

}  // namespace
