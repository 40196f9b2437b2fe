// A demand feeding a heater in the open project: the link made by its command, the source's
// change recomputing the heater in one undo step, the heater's dialog showing the flow it takes
// and from where, and the source's deletion asked about and undone with its link.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWidget>

#include "app/project_view/calculation_clipboard.h"
#include "app/project_view/calculation_list.h"
#include "app/project_view/project_document.h"
#include "app/project_view/project_view.h"
#include "app/project_view/project_workspace.h"
#include "app/project_view/view_tool.h"
#include "app/report_view/tavo_view.h"
#include "app/shell/main_frame.h"
#include "app/shell/single_doc_template.h"
#include "project/calculation_links.h"
#include "res/demand_template.h"
#include "res/hot_water_template.h"
#include "res/shell_resource_ids.h"
#include "tests/app/project_session.h"

namespace {

Calculation Demand() {
  HotWaterDemand d;
  ApplyOpeningValues(d);
  d.m_users = 500;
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

float HeaterFlow(const Project& p) {
  return p.calculations[1].As<HotWaterInputs>().design.m_maxHourlyFlow;
}

class LinkedCalculationsTest : public ProjectSession {
protected:
  void Open(Project project) {
    Document()->Reset(std::move(project), "", false);
    ui.ClearRecords();
  }
  void OpenLinked() {
    Project p{{}, {Demand(), Heater()}};
    ASSERT_TRUE(LinkFlow(p, 1, 0));
    Open(p);
  }
  // As the user chooses a row of the list.
  void Select(int row) {
    CalculationList* list = app->DocTemplate().Workspace().View().List();
    list->setCurrentItem(list->topLevelItem(row));
    ASSERT_EQ(Document()->SelectedRow(), row);
  }
};

TEST_F(LinkedCalculationsTest, TheLinkCommandTakesTheDemandsFlowInOneStep) {
  Open({{}, {Demand(), Heater()}});
  Select(1);
  ui.AnswerChoiceWith(0);
  Command(ID_PROJECT_LINK_FLOW);
  ASSERT_EQ(ui.Questions().size(), 1u);
  EXPECT_EQ(ui.Questions()[0].buttons.front(), "第1项“宿舍 热水量”");
  EXPECT_EQ(ui.Questions()[0].buttons.size(), 3u) << "the source, typed, cancel";
  EXPECT_EQ(HeaterFlow(Shown()), 5.8333335f);
  EXPECT_EQ(Shown().calculations[1].flowSource, Shown().calculations[0].id);
  EXPECT_EQ(UndoSteps(), 1);
  // Typed again: the value stays, the link goes.
  ui.AnswerChoiceWith(1);
  Command(ID_PROJECT_LINK_FLOW);
  EXPECT_EQ(Shown().calculations[1].flowSource, 0);
  EXPECT_EQ(HeaterFlow(Shown()), 5.8333335f);
  // A demand takes no flow: the command is off for it.
  Select(0);
  EXPECT_FALSE(Frame().CommandAction(ID_PROJECT_LINK_FLOW)->isEnabled());
}

TEST_F(LinkedCalculationsTest, TheSourcesChangeRecomputesTheHeaterAndUndoesAsOneStep) {
  OpenLinked();
  const Project before = Shown();
  Select(0);
  CommandWithDialog(ID_PROJECT_EDIT, [](QWidget* modal) {
    SetField(modal, IDC_DEMAND_USERS, "1000");
    PressButton(modal, IDOK);
  });
  EXPECT_EQ(HeaterFlow(Shown()), 11.666667f);
  EXPECT_EQ(UndoSteps(), 1);
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Shown(), before);
  Command(ID_EDIT_REDO);
  EXPECT_EQ(HeaterFlow(Shown()), 11.666667f);
}

TEST_F(LinkedCalculationsTest, TheHeatersDialogShowsTheFlowItTakesAndFromWhere) {
  OpenLinked();
  Select(1);
  std::string caption;
  bool typable = true;
  std::string shown;
  CommandWithDialog(ID_PROJECT_EDIT, [&](QWidget* modal) {
    caption = modal->windowTitle().toStdString();
    auto* flow = modal->findChild<QLineEdit*>(QString::number(IDC_HOTWATER_MAX_HOURLY_FLOW));
    typable = flow->isEnabled();
    shown = flow->text().toStdString();
    SetField(modal, IDC_HOTWATER_HOT_TEMP, "65");
    PressButton(modal, IDOK);
  });
  EXPECT_NE(caption.find(ShellResString(IDS_FLOW_TAKEN_CAPTION)
                             .arg(QString(), QStringLiteral("第1项“宿舍 热水量”"))
                             .toStdString()),
            std::string::npos)
      << caption;
  EXPECT_FALSE(typable);
  EXPECT_EQ(shown, "5.8333335");
  const std::optional<FlowLink> link = FlowLinkOf(Shown(), 1);
  ASSERT_TRUE(link);
  EXPECT_TRUE(link->TemperaturesDiffer());
  // The output beside the list says where the flow comes from, and that th differs from tr.
  const QStringList lines = app->DocTemplate().Workspace().View().Output()->Lines();
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[0].toStdString(), "热水用量取自第1项“宿舍 热水量”：5.8333335 m3/h");
  EXPECT_EQ(lines[1].toStdString(),
            "注：本项的th 65度、tc 10度与所取计算的tr 60度、tl 10度不同，所取热水量按后者计算。");
}

TEST_F(LinkedCalculationsTest, DeletingTheSourceAsksAndUndoGivesTheLinkBack) {
  OpenLinked();
  const Project before = Shown();
  Select(0);
  ui.AnswerChoiceWith(std::nullopt);  // Esc
  Command(ID_PROJECT_DELETE);
  ASSERT_EQ(ui.Questions().size(), 1u);
  EXPECT_NE(ui.Questions()[0].text.find("宿舍 热水量"), std::string::npos);
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(UndoSteps(), 0);

  ui.AnswerChoiceWith(0);
  Command(ID_PROJECT_DELETE);
  ASSERT_EQ(Shown().calculations.size(), 1u);
  EXPECT_EQ(Shown().calculations[0].flowSource, 0);
  EXPECT_EQ(Shown().calculations[0].As<HotWaterInputs>().design.m_maxHourlyFlow, 5.8333335f);
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Shown(), before);
  EXPECT_TRUE(FlowLinkOf(Shown(), 1));
}

// The demand's output shows each input as its field does, and the density it looked up.
TEST_F(LinkedCalculationsTest, TheDemandsOutputShowsItsNumbers) {
  const Calculation demand = Demand();
  const QStringList lines = ViewToolOf(demand).outputLines(demand, RunCalculation(demand));
  for (const char* line : {"用水计算单位数m   500", "热水用水定额qr    80 L/(人·d)",
                           "小时变化系数Kh    3.5", "热水温度tr        60 度"}) {
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
  }
  for (const QString& line : lines) EXPECT_FALSE(line.contains(u'%')) << line.toStdString();
}

// A pasted heater keeps its link when its demand comes along, under identifiers of their own, and
// without it takes the flow it had as a typed value, as a deleted source leaves it.
TEST_F(LinkedCalculationsTest, APastedHeaterKeepsItsLinkOnlyWithItsSource) {
  OpenLinked();
  const Project before = Shown();
  Select(1);
  Command(ID_EDIT_COPY);
  Command(ID_EDIT_PASTE);
  ASSERT_EQ(Shown().calculations.size(), 3u);
  EXPECT_EQ(Shown().calculations[2].flowSource, 0);
  EXPECT_EQ(Shown().calculations[2].As<HotWaterInputs>().design.m_maxHourlyFlow, 5.8333335f);

  QGuiApplication::clipboard()->setMimeData(
      CalculationsMimeData(CalculationsAt(before, {0, 1})).release());
  Command(ID_EDIT_PASTE);
  const Project& pasted = Shown();
  ASSERT_EQ(pasted.calculations.size(), 5u);
  const int demand = pasted.calculations[3].id;
  EXPECT_NE(demand, 0);
  EXPECT_NE(demand, pasted.calculations[0].id);
  EXPECT_EQ(pasted.calculations[4].flowSource, demand);
  EXPECT_EQ(pasted.calculations[1].flowSource, pasted.calculations[0].id);
  // Each demand feeds its own heater.
  Project changed = pasted;
  changed.calculations[3].As<HotWaterDemand>().m_users = 1000;
  Document()->Change(changed, 3, QStringLiteral("users"));
  EXPECT_EQ(Shown().calculations[4].As<HotWaterInputs>().design.m_maxHourlyFlow, 2 * 5.8333335f);
  EXPECT_EQ(HeaterFlow(Shown()), 5.8333335f);
}

// Cutting a source asks as deleting it does; kept, nothing changes, the clipboard included.
TEST_F(LinkedCalculationsTest, CuttingTheSourceAsksAsDeletingDoes) {
  OpenLinked();
  const Project before = Shown();
  Select(0);
  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  ui.AnswerChoiceWith(std::nullopt);
  Command(ID_EDIT_CUT);
  ASSERT_EQ(ui.Questions().size(), 1u);
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
  ui.AnswerChoiceWith(0);
  Command(ID_EDIT_CUT);
  ASSERT_EQ(Shown().calculations.size(), 1u);
  EXPECT_EQ(Shown().calculations[0].flowSource, 0);
  EXPECT_EQ(Shown().calculations[0].As<HotWaterInputs>().design.m_maxHourlyFlow, 5.8333335f);
  EXPECT_TRUE(HoldsCalculations(QGuiApplication::clipboard()->mimeData()));
}

}  // namespace
