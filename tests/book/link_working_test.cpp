// The book of a demand feeding a heater: the heater's working starts from the flow it takes,
// naming its source by place and name, and notes temperatures that differ.
#include <gtest/gtest.h>

#include "book/book_composer.h"
#include "project/calculation_links.h"
#include "tests/book/book_text.h"

namespace {

Project LinkedPair(float heaterColdTemp) {
  HotWaterDemand d;
  ApplyOpeningValues(d);
  d.m_users = 500;
  d.m_quota = 80;
  d.m_hourlyFactor = 3.5f;
  HotWaterInputs heater;
  ApplyOpeningValues(heater.design);
  heater.design.m_coldTemp = heaterColdTemp;
  Project p{{}, {{"宿舍 热水量", "", d}, {"宿舍 加热器", "", heater}}};
  EXPECT_TRUE(LinkFlow(p, 1, 0));
  return p;
}

TEST(LinkWorking, TheHeatersWorkingStartsFromTheFlowItTakes) {
  const Book book = ComposeBook(LinkedPair(10), {});
  ASSERT_EQ(book.chapters.size(), 2u);
  const BookChapter& heater = book.chapters[1];
  const auto working = std::find_if(
      heater.blocks.begin(), heater.blocks.end(),
      [](const BookBlock& b) { return b.kind == BookBlockKind::Heading && b.text == "计算过程"; });
  ASSERT_NE(working, heater.blocks.end());
  EXPECT_EQ((working + 1)->text, "Qmax = qrh = 5.8333335 m³/h（取自第 1 项 “宿舍 热水量”）");
  EXPECT_EQ(ChapterText(heater).find("注："), std::string::npos);
  EXPECT_EQ(ChapterText(book.chapters[0]).find("取自"), std::string::npos);
}

TEST(LinkWorking, TemperaturesThatDifferAreNoted) {
  const std::string text = ChapterText(ComposeBook(LinkedPair(8), {}).chapters[1]);
  EXPECT_NE(text.find("注：本项的th 60 °C、tc 8 °C与所取计算的tr 60 °C、tl 10 °C不同"),
            std::string::npos)
      << text;
}

}  // namespace
