// The design rules' notes of a demand case: Cγ 1.10–1.15 and tr 60 °C, bounds inclusive.
#include "hotwater_demand/demand_design_rules.h"

#include <gtest/gtest.h>

namespace {

// Each row puts a hot-water temperature and a loss factor over the opening values, and the test
// checks that the notes name exactly the limits broken, in order, each with the value that broke
// it.
struct Case {
  const char* name;
  float hot;
  float loss;
  std::vector<DemandQuantity> noted;
};

// 1.1500001f and 1.0999999f are the floats right next to the bounds, so these rows pin each limit
// to a single float step.
const Case kCases[] = {
    {"opening values", 60, 1.10f, {}},
    {"Cγ at its upper bound", 60, 1.15f, {}},
    {"Cγ just above", 60, 1.1500001f, {DemandQuantity::LossFactor}},
    {"Cγ just below", 60, 1.0999999f, {DemandQuantity::LossFactor}},
    {"tr 65 °C", 65, 1.12f, {DemandQuantity::HotTemp}},
    {"both, in the table's order", 55, 1.3f, {DemandQuantity::LossFactor, DemandQuantity::HotTemp}},
};

TEST(DemandDesignNotes, NotesEachRuleBroken) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    HotWaterDemand d;
    ApplyOpeningValues(d);
    d.m_hotTemp = c.hot;
    d.m_lossFactor = c.loss;
    const std::vector<DemandWarning> notes = DemandDesignNotes(d);
    // A different count has to stop the test here, as the loop indexes c.noted by the number of
    // notes.
    ASSERT_EQ(notes.size(), c.noted.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
      EXPECT_EQ(notes[i].quantity, c.noted[i]);
      EXPECT_TRUE(notes[i].IsDesignRule());
      EXPECT_EQ(notes[i].value, notes[i].quantity == DemandQuantity::HotTemp ? c.hot : c.loss);
    }
  }
}

}  // namespace
