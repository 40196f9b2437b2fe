// The warnings of an orifice case: each case at the calculation's limits gives exactly its
// warnings, and the warnings change no number.
#include "orifice/orifice_warnings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "orifice/calculate_orifice.h"
#include "tests/support/row_name.h"

namespace {

using Q = OrificeQuantity;
using Kind = OrificeWarningKind;

// Doubles, because a warning carries its value as a double; a float infinity or NaN stays one when
// widened.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A warning is matched by kind, quantity and value. A finite value is the input as a float,
// widened, so 1e-45f is expected as the tiny float it rounds to and not as 0.
struct Expected {
  Kind kind;
  Q quantity;
  double value;  // NaN stands for any NaN
};

struct OrificeCase {
  const char* name;
  int solveFor;
  float flow;
  float given;  // the head loss in mode 0, the bore in mode 1
  // In the order they must come: at zero flow with a negative head loss the flow's warning
  // precedes the head loss's. Zero flow with a sound bore given has none, since the head loss is
  // then finite.
  std::vector<Expected> warnings;
};

const OrificeCase kCases[] = {
    {"opening case", 0, 25, 10, {}},
    {"head loss 0: the bore is the pipe's", 0, 25, 0, {}},
    {"zero flow: no bore", 0, 0, 10, {{Kind::ZeroFlow, Q::Flow, 0}}},
    {"zero flow and zero head: 0/0", 0, 0, 0, {{Kind::ZeroFlow, Q::Flow, 0}}},
    {"a flow so small that the velocity is 0", 0, 1e-45f, 10, {{Kind::ZeroFlow, Q::Flow, 1e-45f}}},
    {"negative head loss", 0, 25, -1, {{Kind::NegativeHeadLoss, Q::HeadLoss, -1}}},
    {"negative head loss at zero flow",
     0,
     0,
     -1,
     {{Kind::ZeroFlow, Q::Flow, 0}, {Kind::NegativeHeadLoss, Q::HeadLoss, -1}}},
    {"infinite head loss", 0, 25, INFINITY, {{Kind::InputNotFinite, Q::HeadLoss, kInf}}},
    {"flow NaN, bore sought", 0, NAN, 10, {{Kind::InputNotFinite, Q::Flow, kNaN}}},
    {"huge flow: the bore is the pipe's", 0, 1e30f, 10, {}},
    {"bore of the worked example", 1, 25, 58.050316f, {}},
    {"bore as wide as the pipe", 1, 25, 155, {}},
    {"bore wider than the pipe", 1, 25, 170, {}},
    {"zero flow, bore given", 1, 0, 58.050316f, {}},
    {"zero bore", 1, 25, 0, {{Kind::ZeroBore, Q::OrificeDiameter, 0}}},
    {"zero bore at zero flow: infinity times 0",
     1,
     0,
     0,
     {{Kind::ZeroFlow, Q::Flow, 0}, {Kind::ZeroBore, Q::OrificeDiameter, 0}}},
    {"bore NaN", 1, 25, NAN, {{Kind::InputNotFinite, Q::OrificeDiameter, kNaN}}},
    {"infinite bore", 1, 25, INFINITY, {{Kind::InputNotFinite, Q::OrificeDiameter, kInf}}},
    {"a flow so large that the head loss leaves the float range",
     1,
     1e30f,
     58.050316f,
     {{Kind::ResultNotFinite, Q::HeadLoss, kInf}}},
};

class OrificeWarningsTest : public ::testing::TestWithParam<OrificeCase> {
protected:
  // Builds the row's design afresh from the opening values. Mode 0 takes given as the head loss
  // and mode 1 as the bore, leaving the other to be calculated.
  OrificePlateDesign Design() const {
    OrificePlateDesign d;
    ApplyOpeningValues(d);
    const OrificeCase& c = GetParam();
    d.m_solveFor = c.solveFor;
    d.m_flow = c.flow;
    (c.solveFor == 0 ? d.m_headLoss : d.m_orificeDiameter) = c.given;
    return d;
  }
};

// Beyond matching the list, this ties warnings to the result: a case has a calculation warning
// exactly when its result is not finite.
TEST_P(OrificeWarningsTest, GivesExactlyItsWarningsAndTheSameNumbers) {
  const OrificeCase& c = GetParam();
  OrificePlateDesign warned = Design();
  OrificePlateDesign plain = warned;
  // It pairs ZeroBore with Flow, which no row expects, so if the calculation only appended to the
  // list, the count below would be one too many.
  std::vector<OrificeWarning> warnings{{Kind::ZeroBore, Q::Flow, 1}};  // an earlier case's
  ASSERT_EQ(CalculateOrifice(warned, warnings), OrificeOutcome::Calculated);
  ASSERT_EQ(CalculateOrifice(plain), OrificeOutcome::Calculated);
  EXPECT_EQ(std::memcmp(&warned, &plain, sizeof warned), 0);
  // The calculation's own warnings come first; the design rules' notes have tests of their own.
  std::erase_if(warnings, [](const OrificeWarning& w) { return w.IsDesignRule(); });
  // Has to stop the test on a mismatch, because the loop indexes both lists by the same i.
  ASSERT_EQ(warnings.size(), c.warnings.size());
  for (std::size_t i = 0; i < warnings.size(); ++i) {
    SCOPED_TRACE("warning " + std::to_string(i));
    EXPECT_EQ(warnings[i].kind, c.warnings[i].kind);
    EXPECT_EQ(warnings[i].quantity, c.warnings[i].quantity);
    // NaN is unequal even to itself, so EXPECT_EQ could not match it.
    if (std::isnan(c.warnings[i].value)) {
      EXPECT_TRUE(std::isnan(warnings[i].value));
    } else {
      EXPECT_EQ(warnings[i].value, c.warnings[i].value);
    }
  }
  // The calculated quantity, which is the one the row did not give.
  const float result = c.solveFor == 0 ? warned.m_orificeDiameter : warned.m_headLoss;
  // Holds only because the design notes were erased above: a bore of 155 in a pipe of 155 gives a
  // finite head loss, yet it draws a note and would leave the list non-empty.
  EXPECT_EQ(std::isfinite(result), warnings.empty()) << result;
}

INSTANTIATE_TEST_SUITE_P(Cases, OrificeWarningsTest, ::testing::ValuesIn(kCases),
                         RowName<OrificeCase>);

// A case refused for its diameter must leave the list empty, whatever the other inputs would have
// warned of.
TEST(OrificeWarnings, AFailedCaseHasNone) {
  OrificePlateDesign d;
  ApplyOpeningValues(d);
  // Zero flow can draw a warning by itself, so the empty list shows that none is kept once the
  // case fails.
  d.m_flow = 0;
  d.m_upstreamDN = 65;
  // Filled beforehand, so that an empty list afterwards proves it was cleared and not merely left
  // alone.
  std::vector<OrificeWarning> warnings{{Kind::ZeroFlow, Q::Flow, 0}};
  EXPECT_EQ(CalculateOrifice(d, warnings), OrificeOutcome::BadUpstreamDiameter);
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
