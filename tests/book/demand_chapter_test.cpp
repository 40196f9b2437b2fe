// The demand chapter: the formulas with the run's numbers put in, the clause, the results, the
// design rules' notes, and a refused case that says why it has no working.
#include "book/demand_chapter.h"

#include <gtest/gtest.h>

#include "project/calculation_run.h"
#include "tests/book/book_text.h"

namespace {

Calculation Example() {
  HotWaterDemand d;
  ApplyOpeningValues(d);
  d.m_users = 500;
  d.m_quota = 80;
  d.m_hourlyFactor = 3.5f;
  return {"1#楼 热水量", "全日供应", d};
}

std::string Text(const Calculation& c) { return ChapterText(DemandChapter(c, RunCalculation(c))); }

TEST(DemandChapter, WorkingPutsTheRunsNumbersIntoTheFormulas) {
  const std::string text = Text(Example());
  for (const char* line :
       {"1#楼 热水量", "全日供应", "GB 50015-2019 第6.4.1条第2款", "qrh = Kh·m·qr/T",
        "qrh = 3.5×500×80/24 = 5833.3335 L/h = 5.8333335 m³/h", "Qh = qrh·C·(tr − tl)·ρr·Cγ",
        "Qh = 5833.3335×4.187×(60 − 10)×0.9832×1.1 = 1320761.4 kJ/h",
        "Qh = 1320761.4/3600 = 366.87817 kW", "热水密度（按tr查水的密度表）\nρr\n0.9832",
        // The results to the book's precisions, the working to the run's own digits.
        "设计小时热水量\nqrh\n5833\nL/h", "设计小时热水量\nqrh\n5.83\nm³/h",
        "设计小时耗热量\nQh\n1320761\nkJ/h", "设计小时耗热量\nQh\n366.9\nkW"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  EXPECT_EQ(text.find("设计规定提示"), std::string::npos);
}

TEST(DemandChapter, TellsTheDesignRulesNotesAndARefusal) {
  Calculation c = Example();
  c.As<HotWaterDemand>().m_lossFactor = 1.2f;
  EXPECT_NE(Text(c).find(
                "设计规定提示\n提示1：热损失系数Cγ为1.2，超出GB 50015-2019第6.4.1条的1.1～1.15。"),
            std::string::npos)
      << Text(c);
  c.As<HotWaterDemand>().m_hours = 25;
  const std::string refused = Text(c);
  EXPECT_NE(refused.find("每日使用时间T应大于0且不大于24小时! 本计算未能进行。"),
            std::string::npos);
  EXPECT_EQ(refused.find("qrh ="), std::string::npos);
}

}  // namespace
