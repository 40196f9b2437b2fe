// A demand calculation in the project file: its keys, ρr only while it is given, and its inputs
// back to the bit.
#include <gtest/gtest.h>

#include <limits>

#include "project/calculation_run.h"
#include "project/project_file.h"

namespace {

// The opening values go in first, since applied later they would overwrite the fields set here;
// hours, temperatures and loss factor stay at them. The density is stored even when densityGiven
// is 0, so a test can give one that the file must leave out.
Calculation Demand(int densityGiven, float density) {
  HotWaterDemand d;
  ApplyOpeningValues(d);
  d.m_users = 500;
  d.m_quota = 80;
  d.m_hourlyFactor = 3.5f;
  d.m_densityGiven = densityGiven;
  d.m_density = density;
  return {"宿舍", "", d};
}

// Cuts from the first "inputs" key to the first closing brace after it, that brace included. This
// holds only while the inputs contain no nested object, and it shows the first calculation alone.
std::string Shape(const Project& project) {
  std::string json = ProjectJson(project);
  const std::size_t start = json.find("\"inputs\"");
  return json.substr(start, json.find('}', start) - start + 1);
}

TEST(DemandInProjectFile, WritesTheLookedUpDensityNotAndTheGivenOneAsAnInput) {
  // 0.25 is set but not given, so it must not turn up among the keys below.
  Project looked{{}, {Demand(0, 0.25f)}};
  EXPECT_EQ(Shape(looked),
            "\"inputs\": {\n        \"densityGiven\": 0,\n        \"users\": 500,\n"
            "        \"quota\": 80,\n        \"hourlyFactor\": 3.5,\n        \"hours\": 24,\n"
            "        \"hotTemp\": 60,\n        \"coldTemp\": 10,\n        \"lossFactor\": 1.1\n"
            "      }");
  EXPECT_NE(ProjectJson(looked).find("\"tool\": \"hotwater-demand\""), std::string::npos);
  Project given{{}, {Demand(1, 0.98f)}};
  EXPECT_NE(Shape(given).find("\"density\": 0.98,"), std::string::npos);
}

TEST(DemandInProjectFile, ReadsBackEveryBitAndRunsAsTheTool) {
  // An everyday decimal, a value that rounds to the smallest subnormal float, and infinity, which
  // JSON has no number for.
  for (const float density : {0.98f, 1e-45f, std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(density);
    const Project project{{}, {Demand(1, density), Demand(0, 0)}};
    ProjectReadError error;
    const std::optional<Project> back = ParseProjectJson(ProjectJson(project), error);
    ASSERT_TRUE(back) << error.place << ": " << error.reason;
    EXPECT_EQ(*back, project);
    EXPECT_EQ(ProjectJson(*back), ProjectJson(project));
  }
  // 500 users × 80 × 3.5 / 24 hours = 5833.33 L/h.
  const CalculationRun run = RunCalculation(Demand(0, 0));
  EXPECT_EQ(std::get<DemandRun>(run).design.m_hourlyFlow, 5833.3335f);
}

TEST(DemandInProjectFile, RefusesADensityThatIsNoInputAndAMissingOne) {
  std::string text = ProjectJson({{}, {Demand(0, 0)}});
  std::string extra = text;
  // A replaced length of 0 makes this an insertion: density appears while densityGiven is still 0.
  extra.replace(extra.find("\"lossFactor\""), 0, "\"density\": 0.98,\n        ");
  ProjectReadError error;
  EXPECT_FALSE(ParseProjectJson(extra, error));
  EXPECT_EQ(error.place, "calculations[0].inputs.density");
  std::string missing = text;
  // 17 is the length of "densityGiven": 0 with its quotes. Only the flag changes, so the density
  // it now calls for is absent, and the place names the key that should be there.
  missing.replace(missing.find("\"densityGiven\": 0"), 17, "\"densityGiven\": 1");
  EXPECT_FALSE(ParseProjectJson(missing, error));
  EXPECT_EQ(error.place, "calculations[0].inputs.density");
  EXPECT_EQ(error.reason, "缺少这一项");
}

}  // namespace
