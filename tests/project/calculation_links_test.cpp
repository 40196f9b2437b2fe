// A hot-water calculation whose maximum hourly flow is a demand calculation's design hourly
// flow: kept in the file by the source's identifier, reopened to the bit, recomputed from its
// source, unlinked with its value, and refused where a hand-edited file names no source.
#include "project/calculation_links.h"

#include <gtest/gtest.h>

#include "project/project_file.h"

namespace {

Calculation Demand(float users) {
  HotWaterDemand d;
  ApplyOpeningValues(d);
  d.m_users = users;
  d.m_quota = 80;
  d.m_hourlyFactor = 3.5f;
  return {"宿舍 热水量", "", d};
}

Calculation Heater() {
  HotWaterInputs in;
  ApplyOpeningValues(in.design);
  in.design.m_maxHourlyFlow = 1;
  return {"宿舍 加热器", "", in};
}

float Flow(const Project& p, std::size_t i) {
  return p.calculations[i].As<HotWaterInputs>().design.m_maxHourlyFlow;
}

// An orifice calculation first, so that no place or name stands for the identifier.
Project LinkedPair() {
  OrificePlateDesign plate;
  ApplyOpeningValues(plate);
  Project p{{}, {{"孔板", "", plate}, Demand(500), Heater()}};
  EXPECT_TRUE(LinkFlow(p, 2, 1));
  return p;
}

Project Reopened(const Project& p) {
  ProjectReadError error;
  std::optional<Project> back = ParseProjectJson(ProjectJson(p), error);
  EXPECT_TRUE(back) << error.place << ": " << error.reason;
  return back.value_or(Project{});
}

TEST(CalculationLinks, TheDependantTakesTheSourcesFlowAndReopensToTheBit) {
  const Project p = LinkedPair();
  EXPECT_EQ(p.calculations[1].id, 1);
  EXPECT_EQ(p.calculations[2].flowSource, 1);
  EXPECT_EQ(Flow(p, 2), 5.8333335f);  // qrh 5833.3335 L/h in m3/h
  const std::string json = ProjectJson(p);
  EXPECT_NE(json.find("\"tool\": \"hotwater-demand\",\n      \"id\": 1,"), std::string::npos)
      << json;
  EXPECT_NE(json.find("\"links\": {\n        \"maxHourlyFlow\": 1\n      }"), std::string::npos);
  EXPECT_EQ(json.find("\"id\"", json.find("孔板")), json.find("\"id\": 1"))
      << "only the source has an identifier";
  const Project back = Reopened(p);
  EXPECT_EQ(back, p);
  EXPECT_EQ(ProjectJson(back), json);
}

TEST(CalculationLinks, TheSourceFoundByItsIdentifierWhereverItMoves) {
  Project p = LinkedPair();
  // The heater first, the source last.
  p.calculations = {p.calculations[2], p.calculations[0], p.calculations[1]};
  p.calculations[2].name = "改名";
  p.calculations[2].As<HotWaterDemand>().m_users = 1000;
  ResolveLinks(p);
  EXPECT_EQ(Flow(p, 0), 11.666667f);
  const std::optional<FlowLink> link = FlowLinkOf(p, 0);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->source, 2u);
  EXPECT_TRUE(link->taken);
  EXPECT_EQ(Reopened(p), p);
}

TEST(CalculationLinks, TellsWhereTheTemperaturesDiffer) {
  Project p = LinkedPair();
  EXPECT_FALSE(FlowLinkOf(p, 2)->TemperaturesDiffer()) << "60/10 both";
  p.calculations[2].As<HotWaterInputs>().design.m_coldTemp = 8;
  EXPECT_TRUE(FlowLinkOf(p, 2)->TemperaturesDiffer());
  EXPECT_EQ(FlowLinkOf(p, 2)->temperatures, std::make_pair(60.0f, 8.0f));
  EXPECT_EQ(FlowLinkOf(p, 2)->sourceTemperatures, std::make_pair(60.0f, 10.0f));
}

TEST(CalculationLinks, AFailedSourceOrAFlowBeyondTheInputsRangeLeavesTheValue) {
  Project p = LinkedPair();
  p.calculations[1].As<HotWaterDemand>().m_users = 0;  // refused
  ResolveLinks(p);
  EXPECT_EQ(Flow(p, 2), 5.8333335f);
  EXPECT_FALSE(FlowLinkOf(p, 2)->taken);
  p.calculations[1].As<HotWaterDemand>().m_users = 1e6f;  // 11 666.667 m3/h, above 1000
  ResolveLinks(p);
  EXPECT_EQ(Flow(p, 2), 5.8333335f);
  EXPECT_EQ(Reopened(p), p) << "a value the file can hold";
}

TEST(CalculationLinks, UnlinkingKeepsTheValueAsTyped) {
  Project p = LinkedPair();
  EXPECT_EQ(DependantCount(p, 1), 1u);
  EXPECT_EQ(DependantCount(p, 2), 0u);
  UnlinkDependants(p, 1);
  EXPECT_EQ(p.calculations[2].flowSource, 0);
  EXPECT_EQ(Flow(p, 2), 5.8333335f);
  EXPECT_EQ(ProjectJson(p).find("\"links\""), std::string::npos);
}

// Calculations taken out as the clipboard carries them: a link stays with its source, and
// without it becomes the value it had; either part reads back as a project of its own.
TEST(CalculationLinks, APartKeepsTheLinksWhoseSourceComesAlong) {
  const Project p = LinkedPair();
  const struct {
    std::vector<std::size_t> indices;
    std::vector<int> ids;
    std::vector<int> sources;
  } kCases[] = {
      {{1, 2}, {1, 0}, {0, 1}},
      {{2}, {0}, {0}},
      {{0, 2}, {0, 0}, {0, 0}},
      {{1}, {1}, {0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.indices));
    const Project part = CalculationsAt(p, c.indices);
    ASSERT_EQ(part.calculations.size(), c.indices.size());
    for (std::size_t i = 0; i < c.indices.size(); ++i) {
      const Calculation& got = part.calculations[i];
      EXPECT_EQ(got.name, p.calculations[c.indices[i]].name);
      EXPECT_TRUE(SameInputs(got, p.calculations[c.indices[i]])) << "the value as it stands";
      EXPECT_EQ(got.id, c.ids[i]);
      EXPECT_EQ(got.flowSource, c.sources[i]);
    }
    EXPECT_EQ(Reopened(part), part);
  }
}

// Put into a project that has sources of its own, pasted sources get identifiers new to it and
// their dependants follow; a calculation that is no source among them has none, a link to one
// outside them becomes a typed value, and the project's own links stay as they were.
TEST(CalculationLinks, InsertedCalculationsGetIdentifiersOfTheirOwn) {
  Project p = LinkedPair();
  Project part = CalculationsAt(p, {1, 2});
  Calculation stray = Heater();
  stray.flowSource = 9;
  Calculation named = Demand(100);
  named.id = 5;
  part.calculations.push_back(stray);
  part.calculations.push_back(named);
  InsertCalculations(p, 1, part.calculations);
  ASSERT_EQ(p.calculations.size(), 7u);
  const std::vector<int> ids{0, 2, 0, 0, 0, 1, 0};
  const std::vector<int> sources{0, 0, 2, 0, 0, 0, 1};
  for (std::size_t i = 0; i < p.calculations.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.calculations[i].id, ids[i]);
    EXPECT_EQ(p.calculations[i].flowSource, sources[i]);
  }
  EXPECT_EQ(Flow(p, 3), 1.0f) << "the stray link's value, typed";
  ResolveLinks(p);
  EXPECT_EQ(Flow(p, 2), 5.8333335f);
  EXPECT_EQ(Flow(p, 6), 5.8333335f);
  EXPECT_EQ(Reopened(p), p);
}

TEST(CalculationLinks, OnlyAFlowInputTakesOnlyAFlow) {
  Project p = LinkedPair();
  EXPECT_FALSE(LinkFlow(p, 0, 1)) << "the orifice takes no flow";
  EXPECT_FALSE(LinkFlow(p, 2, 0)) << "the orifice gives none";
  EXPECT_FALSE(LinkFlow(p, 2, 2));
  EXPECT_EQ(p, LinkedPair());
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(CalculationLinks, AHandEditedFileIsRefusedWhereItsLinkCannotStand) {
  const std::string good = ProjectJson(LinkedPair());
  const struct {
    const char* what;
    std::string text;
    const char* place;
    const char* reason;
  } kCases[] = {
      {"a missing identifier", Replaced(good, "\"maxHourlyFlow\": 1\n", "\"maxHourlyFlow\": 7\n"),
       "calculations[2].links.maxHourlyFlow", "没有“id”为7的计算"},
      {"no source left", Replaced(good, "\"id\": 1,", ""), "calculations[2].links.maxHourlyFlow",
       "没有“id”为1的计算"},
      {"a source without a flow",
       Replaced(good, "\"tool\": \"orifice\",", "\"tool\": \"orifice\",\n      \"id\": 2,"),
       "calculations[0].id", ""},
      {"an identifier twice",
       Replaced(good, "\"tool\": \"hotwater\",", "\"tool\": \"hotwater\",\n      \"id\": 1,"),
       "calculations[2].id", "calculations[1]已有这个“id”"},
      {"an identifier that is no whole number", Replaced(good, "\"id\": 1,", "\"id\": \"1\","),
       "calculations[1].id", "应为从1起的整数"},
      {"a link of an input that takes none",
       Replaced(good, "\"maxHourlyFlow\": 1\n", "\"hotTemp\": 1\n"),
       "calculations[2].links.hotTemp", "不是hotwater可取自其他计算的输入"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ProjectReadError error;
    const std::optional<Project> project = ParseProjectJson(c.text, error);
    if (std::string(c.reason).empty()) {
      // An orifice with an identifier is no fault; a link to it is.
      ASSERT_TRUE(project) << error.place << error.reason;
      const std::string linked =
          Replaced(c.text, "\"maxHourlyFlow\": 1\n", "\"maxHourlyFlow\": 2\n");
      EXPECT_FALSE(ParseProjectJson(linked, error));
      EXPECT_EQ(error.place, "calculations[2].links.maxHourlyFlow");
      EXPECT_EQ(error.reason, "“id”为2的计算（calculations[0]）不给出设计小时热水量");
      continue;
    }
    EXPECT_FALSE(project);
    EXPECT_EQ(error.place, c.place);
    EXPECT_EQ(error.reason, c.reason);
  }
}

TEST(CalculationLinks, AFileTakesTheSourcesFlowOverTheValueWrittenForIt) {
  const std::string edited =
      Replaced(ProjectJson(LinkedPair()), "\"maxHourlyFlow\": 5.8333335", "\"maxHourlyFlow\": 3");
  ProjectReadError error;
  const std::optional<Project> project = ParseProjectJson(edited, error);
  ASSERT_TRUE(project) << error.reason;
  EXPECT_EQ(Flow(*project, 2), 5.8333335f);
}

}  // namespace
