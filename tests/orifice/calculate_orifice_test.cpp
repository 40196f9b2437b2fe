// The orifice-plate calculation: the worked examples, both modes, the failures and the
// IEEE edge cases.
#include "orifice/calculate_orifice.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "orifice/orifice_plate_design.h"

namespace {

// ApplyOpeningValues does not set the bore, so a test that solves for the head loss has to set it
// after this call.
OrificePlateDesign Opening() {
  OrificePlateDesign d;
  ApplyOpeningValues(d);
  return d;
}

TEST(OrificeOpeningValues, AreTheDialogsAndLeaveTheBoreAlone) {
  OrificePlateDesign d;
  // An arbitrary mark: if the opening values wrote the bore, 42.5 would be gone.
  d.m_orificeDiameter = 42.5f;
  ApplyOpeningValues(d);
  EXPECT_EQ(d.m_upstreamDN, 150);
  EXPECT_EQ(d.m_downstreamDN, 150);
  EXPECT_EQ(d.m_solveFor, 0);
  EXPECT_EQ(d.m_headLoss, 10.0f);
  EXPECT_EQ(d.m_flow, 25.0f);
  EXPECT_EQ(d.m_orificeDiameter, 42.5f);
}

TEST(OrificeSteps, VelocityAndBoreFactorOfTheOpeningCase) {
  // The flow is in litres per second and the diameter in millimetres: 0.025 m³/s through 0.018869
  // m² gives 1.3249 m/s.
  const float v = FlowVelocity(25.0f, 155.0f);
  EXPECT_EQ(v, 1.3249080f);
  // A′ is a double; A, its single-precision rounding, carries the figure given for it.
  EXPECT_EQ(static_cast<float>(BoreFactor(10.0f, v)), 11.572161f);
  // The double itself must lie within half a unit of the sixth decimal. The figure agrees with 1 +
  // √(2g·10)/v = 1 + 14.007/1.3249 = 11.572.
  EXPECT_NEAR(BoreFactor(10.0f, v), 11.572161, 5e-7);
}

// One calculation with its full input. The field that the mode solves for is overwritten, so its
// value in a row does not matter; the zero-flow row puts 3 there to show it replaced by 0.
struct OrificeCase {
  const char* name;
  int upstreamDN;
  int downstreamDN;
  // 0 solves for the bore, any other value for the head loss, as the row with 7 checks.
  int solveFor;
  float flow;
  float headLoss;         // input in mode 0
  float orificeDiameter;  // input in mode 1
  float expected;         // the bore in mode 0, the head loss in mode 1
};

// Results compared exactly: each is the single-precision value the arithmetic gives.
const OrificeCase kExactCases[] = {
    {"opening values give the bore", 150, 150, 0, 25.0f, 10.0f, 0.0f, 58.050316f},
    {"the bore back gives the head loss", 150, 150, 1, 25.0f, 0.0f, 58.050316f, 10.000002f},
    // 1/(2g) to its last digit: 126.74432 with ...527, 75631.09 with ...529.
    {"1/(2g) is not ...527", 150, 150, 1, 63.31f, 0.0f, 49.65f, 126.74433f},
    {"1/(2g) is not ...529", 150, 150, 1, 128.35f, 0.0f, 14.78f, 75631.086f},
    {"D2 sets the velocity", 150, 100, 0, 25.0f, 10.0f, 0.0f, 81.15959f},
    {"D1 sets the area ratio", 100, 150, 0, 25.0f, 10.0f, 0.0f, 39.32441f},
    // Rows whose last digit shows one rounding of the calculation: the single-precision 7.7,
    // v rounded to float, A rounded to float where it enters the last two terms.
    {"the 7.7 is single precision", 150, 150, 0, 25.0f, 15.0f, 0.0f, 52.92151f},
    {"the velocity is rounded", 150, 150, 0, 25.0f, 20.0f, 0.0f, 49.51281f},
    {"A is rounded in the last terms", 150, 150, 0, 50.0f, 5.0f, 0.0f, 89.891464f},
    {"negative flow is squared away in mode 0", 150, 150, 0, -25.0f, 10.0f, 0.0f, 58.050316f},
    {"negative flow is squared away in mode 1", 150, 150, 1, -25.0f, 0.0f, 58.050316f, 10.000002f},
    {"any nonzero mode computes the head loss", 150, 150, 7, 25.0f, 0.0f, 58.050316f, 10.000002f},
    {"zero flow with a finite k gives no head loss", 150, 150, 1, 0.0f, 3.0f, 58.050316f, 0.0f},
    {"bore 0 gives an infinite head loss", 150, 150, 1, 25.0f, 0.0f, 0.0f,
     std::numeric_limits<float>::infinity()},
};

class OrificeExact : public testing::TestWithParam<OrificeCase> {};

// Checks the result to the last bit and, against a copy taken before the call, that the five other
// fields keep their values.
TEST_P(OrificeExact, ChangesOnlyTheResultField) {
  const OrificeCase& c = GetParam();
  OrificePlateDesign d;
  d.m_upstreamDN = c.upstreamDN;
  d.m_downstreamDN = c.downstreamDN;
  d.m_solveFor = c.solveFor;
  d.m_flow = c.flow;
  d.m_headLoss = c.headLoss;
  d.m_orificeDiameter = c.orificeDiameter;
  const OrificePlateDesign before = d;

  ASSERT_EQ(CalculateOrifice(d), OrificeOutcome::Calculated);
  // Tests for 0 and not for 1, so that mode 7 is judged as a head-loss run.
  const bool solvesBore = c.solveFor == 0;
  EXPECT_EQ(solvesBore ? d.m_orificeDiameter : d.m_headLoss, c.expected);
  // The other member of the pair was an input in this mode and must come back unchanged.
  EXPECT_EQ(solvesBore ? d.m_headLoss : d.m_orificeDiameter,
            solvesBore ? before.m_headLoss : before.m_orificeDiameter);
  EXPECT_EQ(d.m_upstreamDN, before.m_upstreamDN);
  EXPECT_EQ(d.m_downstreamDN, before.m_downstreamDN);
  EXPECT_EQ(d.m_solveFor, before.m_solveFor);
  EXPECT_EQ(d.m_flow, before.m_flow);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrificeExact, testing::ValuesIn(kExactCases),
                         [](const testing::TestParamInfo<OrificeCase>& info) {
                           // GoogleTest does not accept spaces or punctuation in a test name, so
                           // these become underscores: "far above" would be far_above. Names that
                           // differ only in punctuation would collide.
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             // isalnum is undefined for negative values other than EOF, which a
                             // plain char may hold, hence the cast.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST(OrificeNotANumber, NoFlowOrANegativeHeadGiveANaNBore) {
  struct Row {
    const char* name;
    float flow;
    float headLoss;
  };
  // Without flow the velocity is 0 and the head loss is divided by it; a negative head loss leads
  // to the root of a negative number.
  const Row rows[] = {
      {"zero flow, head 10", 0.0f, 10.0f},
      {"zero flow, head 0", 0.0f, 0.0f},
      {"negative head loss", 25.0f, -1.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OrificePlateDesign d = Opening();
    d.m_flow = row.flow;
    d.m_headLoss = row.headLoss;
    // A NaN bore still counts as Calculated: the failing outcomes tested here concern the
    // diameters only, so callers must check the number themselves.
    ASSERT_EQ(CalculateOrifice(d), OrificeOutcome::Calculated);
    EXPECT_TRUE(std::isnan(d.m_orificeDiameter)) << d.m_orificeDiameter;
  }
}

TEST(OrificeRounding, NoHeadLossGivesTheBoreOfThePipe) {
  OrificePlateDesign d = Opening();
  // With ξ = 0 the relation asks for 1.75/n·(1.1 - n)/(1.175 - n) = 1, which n = 1 solves:
  // 1.75·0.1/0.175 = 1.
  d.m_headLoss = 0.0f;
  ASSERT_EQ(CalculateOrifice(d), OrificeOutcome::Calculated);
  // A′ = 1 and n = 1 within rounding: the bore is the inner diameter of D1, 155 mm.
  // Here the roundings cancel and it comes out exactly.
  EXPECT_NEAR(d.m_orificeDiameter, 155.0f, 1e-3f);
  EXPECT_EQ(d.m_orificeDiameter, 155.0f);
}

TEST(OrificeRounding, BoreOfThePipeLeavesATinyHeadLossNotZero) {
  OrificePlateDesign d = Opening();
  d.m_solveFor = 1;
  d.m_orificeDiameter = 155.0f;  // n = 1 exactly; 1.1 and 1.175 are inexact in double
  ASSERT_EQ(CalculateOrifice(d), OrificeOutcome::Calculated);
  EXPECT_NEAR(d.m_headLoss, 3.97e-32f, 0.005e-32f);
  // The bracket leaves about 6.7e-16 instead of 0. Its square, 4.4e-31, times v²/(2g) = 0.0895
  // gives this value, so a change in the order of the arithmetic can alter it.
  EXPECT_EQ(d.m_headLoss, 3.970045e-32f);
}

TEST(OrificeLargeBore, ABoreWiderThanThePipeIsEvaluated) {
  OrificePlateDesign d = Opening();
  d.m_solveFor = 1;
  d.m_orificeDiameter = 200.0f;  // in a pipe of 155 mm: n > 1
  ASSERT_EQ(CalculateOrifice(d), OrificeOutcome::Calculated);
  // The relation itself, ξ·v²/(2g), evaluated with its textbook form.
  const double n = (0.2 / 0.155) * (0.2 / 0.155);
  // Here n is about 1.665, so 1.1 - n and 1.175 - n are both negative and their quotient stays
  // positive: 1.051·1.153 - 1 = 0.212, squared 0.045.
  const double xi = std::pow(1.75 / n * (1.1 - n) / (1.175 - n) - 1, 2);
  const double v = 25e-3 / (3.1416 * 0.155 * 0.155 / 4);
  // The formula above works in double throughout, so it agrees only closely; the next line pins
  // the exact float.
  EXPECT_NEAR(d.m_headLoss, xi * v * v / (2 * 9.81), 1e-6);
  EXPECT_EQ(d.m_headLoss, 0.004021005f);
}

TEST(OrificeFailures, UnknownDiametersChangeNothingAndD1IsCheckedFirst) {
  struct Row {
    int upstreamDN;
    int downstreamDN;
    OrificeOutcome expected;
  };
  // The row with 65 twice has both diameters wrong and must report D1, which fixes the order of
  // the checks.
  const Row rows[] = {
      {65, 150, OrificeOutcome::BadUpstreamDiameter},
      {0, 150, OrificeOutcome::BadUpstreamDiameter},
      {250, 150, OrificeOutcome::BadUpstreamDiameter},
      {65, 65, OrificeOutcome::BadUpstreamDiameter},
      {150, 65, OrificeOutcome::BadDownstreamDiameter},
      {150, 0, OrificeOutcome::BadDownstreamDiameter},
      {150, 250, OrificeOutcome::BadDownstreamDiameter},
  };
  // Both diameters are checked in either mode, before anything is calculated.
  for (int mode : {0, 1}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message()
                   << "mode " << mode << ", D1 " << row.upstreamDN << ", D2 " << row.downstreamDN);
      OrificePlateDesign d = Opening();
      d.m_solveFor = mode;
      d.m_upstreamDN = row.upstreamDN;
      d.m_downstreamDN = row.downstreamDN;
      // Gives the bore a known value, so that a write in mode 0 would show; the opening head loss
      // does the same for mode 1.
      d.m_orificeDiameter = 58.0f;
      const OrificePlateDesign before = d;
      EXPECT_EQ(CalculateOrifice(d), row.expected);
      EXPECT_EQ(d.m_orificeDiameter, before.m_orificeDiameter);
      EXPECT_EQ(d.m_headLoss, before.m_headLoss);
    }
  }
}

TEST(OrificeOutcomeMessage, NamesTheDiameterThatFailed) {
  // STREQ compares the text byte by byte, so these literals and the messages must be compiled in
  // the same character encoding.
  EXPECT_STREQ(OrificeOutcomeMessage(OrificeOutcome::BadUpstreamDiameter), "D1不是有效的公称直径!");
  EXPECT_STREQ(OrificeOutcomeMessage(OrificeOutcome::BadDownstreamDiameter),
               "D2不是有效的公称直径!");
  // Success has an empty message, not a null pointer, so the result can be used as a string for
  // each outcome.
  EXPECT_STREQ(OrificeOutcomeMessage(OrificeOutcome::Calculated), "");
}

}  // namespace
