// The rules for an orifice plate (GB 50974-2014 第10.3.1条): each limit met exactly, just kept
// and just broken, with the bore computed (mode 0) and given (mode 1); the opening case gives
// none, and a note changes no number.
#include "orifice/orifice_design_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "orifice/calculate_orifice.h"
#include "tests/support/row_name.h"

namespace {

using Q = OrificeQuantity;
using Kind = OrificeWarningKind;

// One expected design note. The test compares all six fields with exact equality, so a bound such
// as 15.6 must come out of the rule's arithmetic as that very double.
struct Note {
  Kind kind;
  Q quantity;
  // The judged float widened to double: 46.4999962f has to come back unchanged, not rounded to the
  // 46.5 it falls short of.
  double value;
  double bound;
  double pipeInner;  // 0 for a bound of its own
  // With pipeInner it tells how the bound came about: 155 · 30 / 100 = 46.5, or 52 · 30 / 100 =
  // 15.6. It is 100 where the bore is held against the whole inner diameter, and 0 for a bound of
  // its own.
  double percent;
};

// A row's inputs and the design notes they must give. Warnings of the calculation itself are not
// listed here, since the test steps over them.
struct RuleCase {
  const char* name;
  int solveFor;
  int upstreamDN;
  int downstreamDN;
  float flow;
  float given;  // the head loss in mode 0, the bore in mode 1
  // In the order they must come: the upstream DN first, then the bore's share of the pipe, its
  // minimum, and its being as wide as the pipe. DN15 with a bore of 15 shows three of them, as 15
  // < 50, 15 < 20 and 15 ≥ 14.75, while the share of 30 %, 4.425, is kept.
  std::vector<Note> notes;
};

// In mode 0 the head losses are the floats at which the computed bore crosses the limit: the
// first gives the limit itself, the next float a bore just below it.
const RuleCase kCases[] = {
    {"opening case", 0, 150, 150, 25, 10, {}},
    {"mode 0: 30 % of D met exactly", 0, 150, 150, 25, 26.1627216f, {}},
    {"mode 0: just below 30 % of D",
     0,
     150,
     150,
     25,
     26.1627235f,
     {{Kind::BoreBelowShareOfPipe, Q::OrificeDiameter, 46.4999962f, 46.5, 155, 30}}},
    {"mode 0: 20 mm met exactly", 0, 50, 50, 2, 4.48972178f, {}},
    {"mode 0: just below 20 mm",
     0,
     50,
     50,
     2,
     4.48972225f,
     {{Kind::BoreBelowMinimum, Q::OrificeDiameter, 19.9999981f, 20, 0, 0}}},
    {"mode 0: DN50 at 2 L/s and 30 mH2O, below both",
     0,
     50,
     50,
     2,
     30,
     {{Kind::BoreBelowShareOfPipe, Q::OrificeDiameter, 12.8419008f, 15.6, 52, 30},
      {Kind::BoreBelowMinimum, Q::OrificeDiameter, 12.8419008f, 20, 0, 0}}},
    {"mode 0: DN150 at 5 L/s and 20 mH2O",
     0,
     150,
     150,
     5,
     20,
     {{Kind::BoreBelowShareOfPipe, Q::OrificeDiameter, 22.7793236f, 46.5, 155, 30}}},
    {"mode 0: head 0 gives the pipe's bore, which only a given bore is judged by",
     0,
     150,
     150,
     25,
     0,
     {}},
    {"mode 0: DN40",
     0,
     40,
     150,
     25,
     1,
     {{Kind::UpstreamBelowMinimum, Q::UpstreamDN, 40, 50, 0, 0}}},
    {"mode 0: DN50", 0, 50, 150, 25, 1, {}},
    {"mode 1: 30 % of D met exactly", 1, 150, 150, 25, 46.5f, {}},
    {"mode 1: just above 30 % of D", 1, 150, 150, 25, 46.5000038f, {}},
    {"mode 1: just below 30 % of D",
     1,
     150,
     150,
     25,
     46.4999962f,
     {{Kind::BoreBelowShareOfPipe, Q::OrificeDiameter, 46.4999962f, 46.5, 155, 30}}},
    {"mode 1: 30 % of DN50's D met, a float that stands for 15.6",
     1,
     50,
     50,
     2,
     15.6f,
     {{Kind::BoreBelowMinimum, Q::OrificeDiameter, 15.6f, 20, 0, 0}}},
    {"mode 1: just below 30 % of DN50's D",
     1,
     50,
     50,
     2,
     15.5999994f,
     {{Kind::BoreBelowShareOfPipe, Q::OrificeDiameter, 15.5999994f, 15.6, 52, 30},
      {Kind::BoreBelowMinimum, Q::OrificeDiameter, 15.5999994f, 20, 0, 0}}},
    {"mode 1: 20 mm met exactly", 1, 50, 50, 2, 20, {}},
    {"mode 1: just below 20 mm",
     1,
     50,
     50,
     2,
     19.9999981f,
     {{Kind::BoreBelowMinimum, Q::OrificeDiameter, 19.9999981f, 20, 0, 0}}},
    {"mode 1: just below D", 1, 150, 150, 25, 154.999985f, {}},
    {"mode 1: the bore as wide as D",
     1,
     150,
     150,
     25,
     155,
     {{Kind::BoreNotBelowPipe, Q::OrificeDiameter, 155, 155, 155, 100}}},
    {"mode 1: wider than D",
     1,
     150,
     150,
     25,
     170,
     {{Kind::BoreNotBelowPipe, Q::OrificeDiameter, 170, 155, 155, 100}}},
    {"mode 1: DN40",
     1,
     40,
     40,
     10,
     20,
     {{Kind::UpstreamBelowMinimum, Q::UpstreamDN, 40, 50, 0, 0}}},
    {"mode 1: DN50", 1, 50, 50, 10, 20, {}},
    {"mode 1: DN15 with a bore of 15 mm: every rule it can break",
     1,
     15,
     15,
     1,
     15,
     {{Kind::UpstreamBelowMinimum, Q::UpstreamDN, 15, 50, 0, 0},
      {Kind::BoreBelowMinimum, Q::OrificeDiameter, 15, 20, 0, 0},
      {Kind::BoreNotBelowPipe, Q::OrificeDiameter, 15, 14.75, 14.75, 100}}},
    // A bore the calculation already tells of gets no note besides; D1 still does.
    {"mode 1: zero bore in DN40 at zero flow",
     1,
     40,
     40,
     0,
     0,
     {{Kind::UpstreamBelowMinimum, Q::UpstreamDN, 40, 50, 0, 0}}},
    {"mode 0: zero flow, no bore", 0, 150, 150, 0, 10, {}},
};

// Adds nothing to the base class; it only ties the suite to RuleCase as its parameter.
class OrificeDesignRulesTest : public ::testing::TestWithParam<RuleCase> {};

// Runs the same design twice, with and without a warnings list, then compares the tail of that
// list with the row's notes.
TEST_P(OrificeDesignRulesTest, GivesExactlyItsNotesAfterTheCalculationsWarnings) {
  const RuleCase& c = GetParam();
  OrificePlateDesign d;
  // Comes before the row's values, which would otherwise be overwritten. Of head loss and bore
  // only the one given is set below; the other is the result.
  ApplyOpeningValues(d);
  d.m_solveFor = c.solveFor;
  d.m_upstreamDN = c.upstreamDN;
  d.m_downstreamDN = c.downstreamDN;
  d.m_flow = c.flow;
  (c.solveFor == 0 ? d.m_headLoss : d.m_orificeDiameter) = c.given;
  // Copied once the inputs are complete and before either calculation, so both runs start from the
  // same bytes.
  OrificePlateDesign plain = d;
  std::vector<OrificeWarning> warnings;
  // Rows with zero flow or a zero bore must be Calculated too: a warning or a note does not make
  // the case fail.
  ASSERT_EQ(CalculateOrifice(d, warnings), OrificeOutcome::Calculated);
  ASSERT_EQ(CalculateOrifice(plain), OrificeOutcome::Calculated);
  // Compares bytes rather than values, so a NaN result equals the same NaN in the other run, which
  // == would deny.
  EXPECT_EQ(std::memcmp(&d, &plain, sizeof d), 0);

  // Finds where the notes begin. If there are none, first ends at warnings.size() and the
  // difference below is 0; it cannot wrap, as first never passes the size.
  std::size_t first = 0;
  while (first < warnings.size() && !warnings[first].IsDesignRule()) ++first;
  // Guards the indexing by first + i. Together with the IsDesignRule check in the loop it also
  // enforces the order: a calculation warning placed after a note would be counted here and fail
  // there.
  ASSERT_EQ(warnings.size() - first, c.notes.size());
  for (std::size_t i = 0; i < c.notes.size(); ++i) {
    SCOPED_TRACE("note " + std::to_string(i));
    const OrificeWarning& got = warnings[first + i];
    const Note& want = c.notes[i];
    EXPECT_TRUE(got.IsDesignRule());
    EXPECT_EQ(got.source, OrificeRuleSource::Gb50974Clause10_3_1);
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.quantity, want.quantity);
    EXPECT_EQ(got.value, want.value);
    EXPECT_EQ(got.limit.bound, want.bound);
    EXPECT_EQ(got.limit.pipeInner, want.pipeInner);
    EXPECT_EQ(got.limit.percent, want.percent);
  }
}

// ValuesIn copies kCases during start-up, so the table has to be defined above this line in the
// same file. RowName supplies the test names, which gtest requires to be unique and made of
// letters, digits and underscores, unlike the rows' own texts.
INSTANTIATE_TEST_SUITE_P(Cases, OrificeDesignRulesTest, ::testing::ValuesIn(kCases),
                         RowName<RuleCase>);

}  // namespace
