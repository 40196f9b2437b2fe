// The hot-water design rules: each range at its bounds, the float just inside and the float just
// outside, with steam and with hot water; a note tells and changes nothing, and the opening
// values and the fuels' presets give none.
#include "hotwater/hot_water_design_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "hotwater/fuel_catalogue.h"
#include "hotwater/hot_water_run.h"
#include "tests/support/example_design.h"

namespace {

using Q = HotWaterQuantity;
using Kind = HotWaterWarningKind;
using Source = HotWaterRuleSource;

constexpr float kUp = std::numeric_limits<float>::infinity();
constexpr float kDown = -kUp;

// The ranges as the report's text and the parameter notes print them.
struct Range {
  const char* name;
  Q quantity;
  float HotWaterDesign::*member;
  float min;
  float max;
  int fuel;  // the fuel list's entry, -1 for every fuel
  Kind kind;
  Source source;
  unsigned results;
};

constexpr unsigned kArea = ResultBit(Q::TransferArea);
constexpr unsigned kCirculation = ResultBit(Q::CirculationFlow);
constexpr unsigned kFuel = ResultBit(Q::FuelConsumption);
constexpr Kind kReport = Kind::OutsideRecommendedRange;
constexpr Kind kNotes = Kind::OutsideFuelRange;

const Range kRanges[] = {
    {"C 1.1~1.2", Q::LossFactor, &HotWaterDesign::m_lossFactor, 1.1f, 1.2f, -1, kReport,
     Source::ReportText, kArea},
    {"ε 0.6~0.8", Q::ScaleFactor, &HotWaterDesign::m_scaleFactor, 0.6f, 0.8f, -1, kReport,
     Source::ReportText, kArea},
    {"pipe loss 5~10 %", Q::PipeLossPercent, &HotWaterDesign::m_pipeLossPercent, 5, 10, -1, kReport,
     Source::ReportText, kCirculation},
    {"pipe drop 5~15 °C", Q::PipeTempDrop, &HotWaterDesign::m_pipeTempDrop, 5, 15, -1, kReport,
     Source::ReportText, kCirculation},
    {"煤 H 4648-6973", Q::CalorificValue, &HotWaterDesign::m_calorificValue, 4648, 6973, 0, kNotes,
     Source::ParameterNotes, kFuel},
    {"煤 E 35-65", Q::HeaterEfficiency, &HotWaterDesign::m_heaterEfficiency, 35, 65, 0, kNotes,
     Source::ParameterNotes, kFuel},
    {"重油 E 50-70", Q::HeaterEfficiency, &HotWaterDesign::m_heaterEfficiency, 50, 70, 1, kNotes,
     Source::ParameterNotes, kFuel},
    {"城市煤气 H 4183-12783", Q::CalorificValue, &HotWaterDesign::m_calorificValue, 4183, 12783, 2,
     kNotes, Source::ParameterNotes, kFuel},
    {"城市煤气 E 65-75", Q::HeaterEfficiency, &HotWaterDesign::m_heaterEfficiency, 65, 75, 2,
     kNotes, Source::ParameterNotes, kFuel},
    {"天然气 H 9297-12783", Q::CalorificValue, &HotWaterDesign::m_calorificValue, 9297, 12783, 3,
     kNotes, Source::ParameterNotes, kFuel},
    {"天然气 E 65-75", Q::HeaterEfficiency, &HotWaterDesign::m_heaterEfficiency, 65, 75, 3, kNotes,
     Source::ParameterNotes, kFuel},
    {"电 E 70-80", Q::HeaterEfficiency, &HotWaterDesign::m_heaterEfficiency, 70, 80, 4, kNotes,
     Source::ParameterNotes, kFuel},
};

// The notes of a run: its warnings of the design rules.
std::vector<HotWaterWarning> Notes(HotWaterDesign d, int fuel) {
  std::vector<HotWaterWarning> notes;
  for (const HotWaterWarning& w : RunHotWaterCalculation(d, fuel).warnings) {
    if (w.IsDesignRule()) notes.push_back(w);
  }
  return notes;
}

TEST(HotWaterDesignRules, EachRangeHoldsAtItsBoundsAndBreaksJustOutside) {
  for (const Range& range : kRanges) {
    const int fuel = range.fuel < 0 ? 0 : range.fuel;
    const struct {
      float value;
      bool outside;
    } values[] = {
        {range.min, false},
        {std::nextafter(range.min, kUp), false},
        {std::nextafter(range.min, kDown), true},
        {range.max, false},
        {std::nextafter(range.max, kDown), false},
        {std::nextafter(range.max, kUp), true},
    };
    for (const int medium : {0, 1}) {
      for (const auto& v : values) {
        SCOPED_TRACE(std::string(range.name) + (medium == 0 ? ", steam, " : ", hot water, ") +
                     std::to_string(v.value));
        HotWaterDesign d = ExampleDesign(medium, 0, fuel);
        d.*range.member = v.value;
        const std::vector<HotWaterWarning> notes = Notes(d, fuel);
        if (!v.outside) {
          EXPECT_TRUE(notes.empty());
          continue;
        }
        ASSERT_EQ(notes.size(), 1u);
        const HotWaterWarning& note = notes[0];
        EXPECT_EQ(note.kind, range.kind);
        EXPECT_EQ(note.quantity, range.quantity);
        EXPECT_EQ(note.source, range.source);
        EXPECT_EQ(note.affected, range.results);
        EXPECT_EQ(note.values[0], v.value);
        EXPECT_EQ(note.values[1], range.min);
        EXPECT_EQ(note.values[2], range.max);
        EXPECT_EQ(note.values[3], range.fuel < 0 ? 0 : range.fuel);
      }
    }
  }
}

// A fuel's range holds for that fuel alone: the values outside it are ordinary for another.
TEST(HotWaterDesignRules, AFuelsRangeHoldsForThatFuelAlone) {
  HotWaterDesign d = ExampleDesign(0, 0);
  d.m_calorificValue = 12000;  // town gas and natural gas, not coal
  d.m_heaterEfficiency = 70;   // oil, gases and electricity, not coal
  EXPECT_EQ(Notes(d, 0).size(), 2u);
  EXPECT_TRUE(Notes(d, 2).empty());
  EXPECT_TRUE(Notes(d, 3).empty());
  // Heavy oil's and electricity's calorific values are single figures: no range, no note.
  for (const int fuel : {1, 4}) {
    for (const float h : {1.0f, 988.0f, 11621.0f, 1e9f}) {
      SCOPED_TRACE(std::to_string(fuel) + " at " + std::to_string(h));
      d.m_calorificValue = h;
      EXPECT_TRUE(Notes(d, fuel).empty());
    }
  }
  // An index outside the list has no fuel ranges.
  d.m_calorificValue = 1;
  d.m_heaterEfficiency = 1;
  for (const int fuel : {-1, 5}) EXPECT_TRUE(Notes(d, fuel).empty()) << fuel;
}

TEST(HotWaterDesignRules, TheOpeningValuesAndEveryFuelsPresetsGiveNone) {
  for (int fuel = 0; fuel < static_cast<int>(FuelCatalogue.size()); ++fuel) {
    for (const int medium : {0, 1}) {
      for (const int heater : {0, 1}) {
        SCOPED_TRACE(std::to_string(fuel) + "/" + std::to_string(medium) + "/" +
                     std::to_string(heater));
        HotWaterDesign d = ExampleDesign(medium, heater, fuel);
        EXPECT_TRUE(RunHotWaterCalculation(d, fuel).warnings.empty());
        d.m_maxHourlyFlow = 0;  // as the dialog opens
        EXPECT_TRUE(Notes(d, fuel).empty());
      }
    }
  }
}

// K is no rule: the opening 600 lies outside every storage-heater range of the notes.
TEST(HotWaterDesignRules, TheTransferCoefficientIsNotJudged) {
  for (const float k : {1.0f, 600.0f, 1e6f}) {
    HotWaterDesign d = ExampleDesign(0, 0);
    d.m_transferCoeff = k;
    EXPECT_TRUE(Notes(d, 0).empty()) << k;
  }
}

// The case of every range at once, in the table's order after the calculation's own
// warnings; an input a calculation warning already names gets no note besides.
TEST(HotWaterDesignRules, NotesFollowTheCalculationsWarningsInTheTablesOrder) {
  HotWaterDesign d = ExampleDesign(1, 0);
  d.m_lossFactor = 1.5f;
  d.m_scaleFactor = 0.5f;
  d.m_pipeLossPercent = 3;
  d.m_pipeTempDrop = 20;
  d.m_calorificValue = 3000;
  d.m_heaterEfficiency = 0;  // a zero divisor: its own warning, no note
  const std::vector<HotWaterWarning> w = RunHotWaterCalculation(d, 0).warnings;
  ASSERT_EQ(w.size(), 6u);
  EXPECT_EQ(w[0].kind, Kind::InputZero);
  EXPECT_FALSE(w[0].IsDesignRule());
  const Q order[] = {Q::LossFactor, Q::ScaleFactor, Q::PipeLossPercent, Q::PipeTempDrop,
                     Q::CalorificValue};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    EXPECT_TRUE(w[i + 1].IsDesignRule()) << i;
    EXPECT_EQ(w[i + 1].quantity, order[i]) << i;
  }
}

// A rule judges only what the case reads: the heating water's temperatures are read with hot
// water alone, and every input a rule judges is read with both media.
TEST(HotWaterDesignRules, OnlyAnInputTheCaseReadsIsJudged) {
  for (const Q q : {Q::MediumInTemp, Q::MediumOutTemp}) {
    EXPECT_EQ(ResultsReachedBy(q, ExampleDesign(0, 0)), 0u);
    EXPECT_NE(ResultsReachedBy(q, ExampleDesign(1, 0)), 0u);
  }
  for (const Range& range : kRanges) {
    for (const int medium : {0, 1}) {
      EXPECT_EQ(ResultsReachedBy(range.quantity, ExampleDesign(medium, 0)), range.results)
          << range.name;
    }
  }
}

// A note reads the run; the record and the working values are those of a run within the rules.
TEST(HotWaterDesignRules, ANoteChangesNoNumberOfTheRun) {
  HotWaterDesign within = ExampleDesign(0, 1);
  HotWaterDesign outside = within;
  const HotWaterWorking plain = RunHotWaterCalculation(within, 0);
  // Coal's preset E of 50 with electricity chosen: outside its 70-80.
  const HotWaterWorking noted = RunHotWaterCalculation(outside, 4);
  ASSERT_EQ(noted.warnings.size(), 1u);
  EXPECT_TRUE(plain.warnings.empty());
  EXPECT_EQ(std::memcmp(&within, &outside, sizeof within), 0);
  EXPECT_EQ(std::memcmp(&plain.tempDifference, &noted.tempDifference, sizeof(double)), 0);
  EXPECT_EQ(std::memcmp(&plain.circulation, &noted.circulation, sizeof plain.circulation), 0);
}

}  // namespace
