// Tests of the table of tools: each tool stands where its record stands among a calculation's
// inputs, is found by its name, and the messages list every tool.
#include <gtest/gtest.h>

#include <set>

#include "project/project_tool.h"

namespace {

TEST(ProjectTools, StandInTheOrderOfTheirRecordsAndAreFoundByName) {
  const std::span<const ProjectTool> tools = ProjectTools();
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < tools.size(); ++i) {
    SCOPED_TRACE(tools[i].name);
    Calculation c;
    c.inputs = tools[i].readStart();
    EXPECT_EQ(ToolIndex(c), i);
    EXPECT_EQ(&ProjectToolOf(c), &tools[i]);
    EXPECT_EQ(ProjectToolNamed(tools[i].name), &tools[i]);
    EXPECT_FALSE(tools[i].inputKeys().empty());
    names.insert(tools[i].name);
  }
  EXPECT_EQ(names.size(), tools.size());
  EXPECT_EQ(ProjectToolNamed("Hotwater"), nullptr);
  EXPECT_EQ(ProjectToolNamed(""), nullptr);
}

TEST(ProjectTools, NameListJoinsEveryToolForAMessage) {
  EXPECT_EQ(ToolNameList("“", "”", "、", "或"), "“hotwater”、“orifice”或“hotwater-demand”");
  EXPECT_EQ(ToolNameList("", "", ", ", " or "), "hotwater, orifice or hotwater-demand");
}

}  // namespace
