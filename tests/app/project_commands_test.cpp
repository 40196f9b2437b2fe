// The project's commands on a new project: each change one undo step, undone and redone to the
// bit over sequences of adds, edits, renames, moves and deletes; the tools' dialogs open on a
// calculation's inputs and what they hold when they close is written back.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QUndoStack>
#include <limits>
#include <string>
#include <vector>

#include "app/project_view/calculation_list.h"
#include "app/project_view/project_document.h"
#include "app/project_view/project_view.h"
#include "app/project_view/project_workspace.h"
#include "app/report_view/tavo_view.h"
#include "app/shell/main_frame.h"
#include "app/shell/single_doc_template.h"
#include "project/project_file.h"
#include "tests/support/project_cases.h"
#include "res/hot_water_template.h"
#include "res/orifice_template.h"
#include "res/shell_resource_ids.h"
#include "tests/app/project_session.h"

namespace {

enum class Step {
  AddHotWater,  // 退出 at once: the kept case
  AddOrifice,   // the flow typed first
  EditHotTemp,  // the selected hot-water calculation's hot temperature typed, closed by 退出
  EditByClose,  // the selected calculation's first field typed, closed by the close box, kept
  Rename,       // a new name entered
  Duplicate,
  MoveUp,
  MoveDown,
  Delete,
  SelectFirst,  // no change
};

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

const Sequence kSequences[] = {
    {"add, edit, rename", {Step::AddHotWater, Step::EditHotTemp, Step::Rename}},
    {"both tools, moved and deleted",
     {Step::AddHotWater, Step::AddOrifice, Step::MoveUp, Step::MoveDown, Step::SelectFirst,
      Step::Delete}},
    {"duplicate, edit the copy, move it up, delete the first",
     {Step::AddOrifice, Step::Duplicate, Step::EditByClose, Step::MoveUp, Step::SelectFirst,
      Step::Delete, Step::AddHotWater}},
};

class ProjectCommandsTest : public ProjectSession, public ::testing::WithParamInterface<Sequence> {
protected:
  // Runs one step; gives whether it changed the project.
  bool Run(Step step, int count) {
    const std::string name = "计算 " + std::to_string(count);
    switch (step) {
      case Step::AddHotWater:
        CommandWithDialog(ID_PROJECT_ADD_HOTWATER,
                          [](QWidget* modal) { PressButton(modal, IDOK); });
        return true;
      case Step::AddOrifice:
        CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) {
          SetField(modal, IDC_ORIFICE_FLOW, "12.5");
          PressButton(modal, IDOK);
        });
        return true;
      case Step::EditHotTemp:
        CommandWithDialog(ID_PROJECT_EDIT, [](QWidget* modal) {
          SetField(modal, IDC_HOTWATER_HOT_TEMP, "65.5");
          PressButton(modal, IDOK);
        });
        return true;
      case Step::EditByClose:
        ui.AnswerChoiceWith(0);  // 保留
        CommandWithDialog(ID_PROJECT_EDIT, [](QWidget* modal) {
          SetField(modal, IDC_ORIFICE_UPSTREAM_DN, "80");
          modal->close();
        });
        return true;
      case Step::Rename:
        ui.AnswerTextWith("1#楼 热水系统 " + name);
        Command(ID_PROJECT_RENAME);
        return true;
      case Step::Duplicate:
        Command(ID_PROJECT_DUPLICATE);
        return true;
      case Step::MoveUp:
        Command(ID_PROJECT_MOVE_UP);
        return true;
      case Step::MoveDown:
        Command(ID_PROJECT_MOVE_DOWN);
        return true;
      case Step::Delete:
        Command(ID_PROJECT_DELETE);
        return true;
      case Step::SelectFirst:
        Document()->SetSelectedRow(0);
        app->DocTemplate().Workspace().View().ShowCalculation(0);
        return false;
    }
    return false;
  }
};

TEST_P(ProjectCommandsTest, EveryChangeIsOneStepUndoneAndRedoneToTheBit) {
  // Each state, the row shown with it, and the row shown just before the step that made it: the
  // one its undo shows again.
  std::vector<Project> states{Shown()};
  std::vector<int> rows{Document()->SelectedRow()};
  std::vector<int> rowsBefore{-1};
  int count = 0;
  for (Step step : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(count));
    const int before = Document()->SelectedRow();
    if (!Run(step, ++count)) continue;
    ASSERT_FALSE(Shown() == states.back()) << "the step changed nothing";
    states.push_back(Shown());
    rows.push_back(Document()->SelectedRow());
    rowsBefore.push_back(before);
    EXPECT_EQ(UndoSteps(), static_cast<int>(states.size()) - 1);
    EXPECT_TRUE(Document()->IsModified());
    EXPECT_TRUE(Frame().isWindowModified());
  }
  ASSERT_TRUE(Frame().CommandAction(ID_EDIT_UNDO)->isEnabled());
  EXPECT_FALSE(Frame().CommandAction(ID_EDIT_REDO)->isEnabled());

  // Back to the new project, state by state, the list showing each.
  for (std::size_t i = states.size() - 1; i-- > 0;) {
    SCOPED_TRACE("undo to state " + std::to_string(i));
    Command(ID_EDIT_UNDO);
    EXPECT_TRUE(Shown() == states[i]);
    EXPECT_EQ(Document()->SelectedRow(), rowsBefore[i + 1]);
    const CalculationList& list = *app->DocTemplate().Workspace().View().List();
    ASSERT_EQ(list.RowCount(), static_cast<int>(states[i].calculations.size()));
    for (int row = 0; row < list.RowCount(); ++row)
      EXPECT_EQ(list.RowTexts(row).front().toStdString(), states[i].calculations[row].name);
  }
  EXPECT_FALSE(Document()->IsModified()) << "the new project again";
  EXPECT_FALSE(Frame().isWindowModified());
  EXPECT_FALSE(Frame().CommandAction(ID_EDIT_UNDO)->isEnabled());

  for (std::size_t i = 1; i < states.size(); ++i) {
    SCOPED_TRACE("redo to state " + std::to_string(i));
    Command(ID_EDIT_REDO);
    EXPECT_TRUE(Shown() == states[i]);
    EXPECT_EQ(Document()->SelectedRow(), rows[i]);
  }
  EXPECT_FALSE(Frame().CommandAction(ID_EDIT_REDO)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Sequences, ProjectCommandsTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return "sequence" + std::to_string(info.index); });

class ProjectEditTest : public ProjectSession {};

// The dialog opens on the calculation's own bits, not on the kept case nor on rounded texts.
TEST_F(ProjectEditTest, TheDialogOpensOnTheInputsAndAnUntouchedOneLeavesNoStep) {
  CommandWithDialog(ID_PROJECT_ADD_HOTWATER, [](QWidget* modal) {
    SetField(modal, IDC_HOTWATER_MAX_HOURLY_FLOW, "23.456789");
    PressButton(modal, IDOK);
  });
  ASSERT_EQ(Shown().calculations.size(), 1u);
  EXPECT_EQ(Shown().calculations[0].As<HotWaterInputs>().design.m_maxHourlyFlow, 23.456789f);
  EXPECT_TRUE(std::holds_alternative<HotWaterInputs>(Shown().calculations[0].inputs));
  // Outside the project the tool keeps its own case.
  CommandWithDialog(ID_HOTWATER_CALCULATE, [](QWidget* modal) {
    SetField(modal, IDC_HOTWATER_MAX_HOURLY_FLOW, "7");
    PressButton(modal, IDOK);
  });
  const int steps = UndoSteps();
  for (bool byClose : {false, true}) {
    SCOPED_TRACE(byClose ? "closed by the close box" : "closed by 退出");
    std::string shown;
    CommandWithDialog(ID_PROJECT_EDIT, [&](QWidget* modal) {
      shown = modal->findChild<QLineEdit*>(QString::number(IDC_HOTWATER_MAX_HOURLY_FLOW))
                  ->text()
                  .toStdString();
      if (byClose) {
        modal->close();
      } else {
        PressButton(modal, IDOK);
      }
    });
    EXPECT_EQ(shown, "23.456789");
    EXPECT_EQ(UndoSteps(), steps);
  }
  // A renaming to the same name, or cancelled, is no change either.
  ui.AnswerTextWith(Shown().calculations[0].name);
  Command(ID_PROJECT_RENAME);
  ui.AnswerTextWith(std::nullopt);
  Command(ID_PROJECT_RENAME);
  EXPECT_EQ(UndoSteps(), steps);
}

// Every bit of a calculation comes back from an untouched dialog, whichever way it closes, so that
// no step appears: extreme values of fields without a range, in both tools.
TEST_F(ProjectEditTest, ExtremeInputsComeBackFromAnUntouchedDialogToTheBit) {
  const float kValues[] = {-0.0f,          1e-45f,       1.17549435e-38f,
                           3.40282347e38f, -123.456789f, std::numeric_limits<float>::infinity()};
  Project project;
  for (float value : kValues) {
    Calculation hotWater;
    hotWater.name = "热水";
    ApplyOpeningValues(hotWater.As<HotWaterInputs>().design);
    hotWater.As<HotWaterInputs>().design.m_transferCoeff = value;
    hotWater.As<HotWaterInputs>().design.m_calorificValue = value;
    hotWater.As<HotWaterInputs>().fuel = 3;
    project.calculations.push_back(hotWater);
    Calculation orifice;
    orifice.name = "孔板";
    orifice.inputs = OrificePlateDesign{};
    ApplyOpeningValues(orifice.As<OrificePlateDesign>());
    orifice.As<OrificePlateDesign>().m_flow = value;
    project.calculations.push_back(orifice);
  }
  const QString path = File(QStringLiteral("extreme.tavo"));
  std::string message;
  ASSERT_TRUE(SaveProjectFile(path.toStdString(), project, message)) << message;
  chooser.answers.push_back(path);
  Command(ID_FILE_OPEN);
  ASSERT_TRUE(Shown() == project);
  for (std::size_t row = 0; row < project.calculations.size(); ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    Document()->SetSelectedRow(static_cast<int>(row));
    for (bool byClose : {false, true}) {
      CommandWithDialog(ID_PROJECT_EDIT, [&](QWidget* modal) {
        if (byClose) {
          modal->close();
        } else {
          PressButton(modal, IDOK);
        }
      });
    }
    EXPECT_TRUE(SameInputs(Shown().calculations[row], project.calculations[row]));
  }
  EXPECT_EQ(UndoSteps(), 0);
  EXPECT_FALSE(Document()->IsModified());
}

TEST_F(ProjectEditTest, CommandsFollowTheSelectionAndAnAddCancelledAddsNothing) {
  for (int id : {ID_PROJECT_EDIT, ID_PROJECT_DELETE, ID_PROJECT_MOVE_UP, ID_PROJECT_MOVE_DOWN})
    EXPECT_FALSE(Frame().CommandAction(id)->isEnabled()) << id;
  CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { modal->close(); });
  EXPECT_TRUE(Shown().calculations.empty());
  EXPECT_EQ(UndoSteps(), 0);
  CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { PressButton(modal, IDOK); });
  CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { PressButton(modal, IDOK); });
  EXPECT_EQ(Document()->SelectedRow(), 1) << "the new one follows the selected one";
  EXPECT_TRUE(Frame().CommandAction(ID_PROJECT_MOVE_UP)->isEnabled());
  EXPECT_FALSE(Frame().CommandAction(ID_PROJECT_MOVE_DOWN)->isEnabled());
  // The list's own choice moves the commands' target.
  CalculationList& list = *app->DocTemplate().Workspace().View().List();
  list.setCurrentItem(list.topLevelItem(0));
  EXPECT_EQ(Document()->SelectedRow(), 0);
  EXPECT_FALSE(Frame().CommandAction(ID_PROJECT_MOVE_UP)->isEnabled());
  EXPECT_TRUE(Frame().CommandAction(ID_PROJECT_MOVE_DOWN)->isEnabled());
}

// Each command of the project is on its toolbar under its name, and on the keyboard.
TEST_F(ProjectEditTest, TheCommandsAreNamedOnTheToolbarAndReachedByTheirKeys) {
  EXPECT_EQ(Frame().OpenProject(), Document());
  QToolBar& bar = *app->DocTemplate().Workspace().View().ToolBar();
  for (int id :
       {ID_PROJECT_ADD_HOTWATER, ID_PROJECT_ADD_ORIFICE, ID_PROJECT_EDIT, ID_PROJECT_DUPLICATE,
        ID_PROJECT_RENAME, ID_PROJECT_DELETE, ID_PROJECT_MOVE_UP, ID_PROJECT_MOVE_DOWN}) {
    SCOPED_TRACE(id);
    QAction* action = Frame().CommandAction(id);
    QWidget* button = bar.widgetForAction(action);
    ASSERT_NE(button, nullptr);
    // A button's text leaves out the menu's ellipsis, as Qt's buttons do.
    QString name = action->text().remove(u'&');
    if (name.endsWith(QStringLiteral("..."))) name.chop(3);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), name);
    EXPECT_FALSE(action->shortcuts().isEmpty());
  }
  CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { PressButton(modal, IDOK); });
  Frame().show();
  Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  QTest::keyClick(&Frame(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(Shown().calculations.size(), 2u) << "Ctrl+D duplicates";
  ui.AnswerTextWith("2#楼");
  QTest::keyClick(&Frame(), Qt::Key_F2);
  EXPECT_EQ(Shown().calculations[1].name, "2#楼") << "F2 renames";
  QTest::keyClick(&Frame(), Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Shown().calculations[0].name, "2#楼") << "Ctrl+Up moves up";
  QTest::keyClick(&Frame(), Qt::Key_Delete);
  EXPECT_EQ(Shown().calculations.size(), 1u) << "Del deletes";
  QTest::keyClick(&Frame(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Shown().calculations.size(), 2u) << "Ctrl+Z undoes";
  QTest::keyClick(&Frame(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Shown().calculations.size(), 1u) << "Ctrl+Y redoes";
}

// The tools run on their own beside a project: a report the tool saves stays a file, and the
// project stays in the window.
TEST_F(ProjectEditTest, AToolsReportDoesNotTakeThePlaceOfTheProject) {
  const QString report = File(QStringLiteral("run.txt"));
  ui.AnswerSaveWith(report.toStdString());
  CommandWithDialog(ID_HOTWATER_CALCULATE, [](QWidget* modal) {
    SetField(modal, IDC_HOTWATER_MAX_HOURLY_FLOW, "10");
    PressButton(modal, IDC_HOTWATER_SAVE_RESULTS);
    PressButton(modal, IDOK);
  });
  EXPECT_TRUE(QFile::exists(report));
  ASSERT_NE(Frame().OpenProject(), nullptr);
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_TRUE(ui.Questions().empty());
}

// In a window small in device-independent pixels (what a laptop's screen is at 192 DPI), the
// list still shows every column whole, its headline results too; in a wide one it keeps its
// third and the output the rest.
TEST_F(ProjectEditTest, TheListShowsItsColumnsWholeInASmallWindow) {
  const QString path = File(QStringLiteral("宿舍.tavo"));
  std::string message;
  ASSERT_TRUE(SaveProjectFile(path.toStdString(), ExampleProject(), message)) << message;
  for (const int width : {720, 1800}) {
    SCOPED_TRACE(width);
    Frame().resize(width, 400);
    Frame().show();
    ASSERT_TRUE(app->DocTemplate().Workspace().Open(path.toStdString()));
    QCoreApplication::processEvents();
    const CalculationList& list = *app->DocTemplate().Workspace().View().List();
    for (int column = 0; column < list.columnCount(); ++column) {
      for (int row = 0; row < list.RowCount(); ++row) {
        const int needed = list.sizeHintForIndex(list.model()->index(row, column)).width();
        EXPECT_GE(list.columnWidth(column), needed) << "row " << row << ", column " << column;
      }
    }
    EXPECT_LE(list.header()->length(), list.viewport()->width());
    const int output = app->DocTemplate().Workspace().View().Output()->width();
    EXPECT_GE(output, list.width() / 2) << "the output keeps room beside it";
  }
}

// The list's result column: the headline of each tool and mode, and of a failed calculation
// its message. The two orifice modes agree: the bore found for 10 mH2O loses 10 mH2O.
TEST_F(ProjectEditTest, TheResultColumnIsEachToolsAndModesHeadline) {
  const struct {
    const char* name;
    Calculation calculation;
    const char* headline;
  } kRows[] = {
      {"hot water", HotWaterCalculation("热水", 0, 0, 0), "Q=581.944 kW  F=16.18 m2"},
      {"hot water by high-temperature water", HotWaterCalculation("高温水", 1, 1, 3),
       "Q=581.944 kW  F=47.33 m2"},
      {"orifice, the bore for a head loss", OrificeCalculation("孔径", 0), "Dj=58.05 mm"},
      {"orifice, the head loss of a bore", OrificeCalculation("水头", 1), "H=10.000 mH2O"},
      {"orifice, a diameter not in the table", DormitoryProject().calculations.back(),
       "D1不是有效的公称直径!"},
  };
  Project project;
  for (const auto& row : kRows) project.calculations.push_back(row.calculation);
  const QString path = File(QStringLiteral("结果.tavo"));
  std::string message;
  ASSERT_TRUE(SaveProjectFile(path.toStdString(), project, message)) << message;
  ASSERT_TRUE(app->DocTemplate().Workspace().Open(path.toStdString()));
  const CalculationList& list = *app->DocTemplate().Workspace().View().List();
  ASSERT_EQ(list.RowCount(), static_cast<int>(std::size(kRows)));
  for (int i = 0; i < list.RowCount(); ++i) {
    SCOPED_TRACE(kRows[i].name);
    EXPECT_EQ(list.RowTexts(i).value(2).toStdString(), kRows[i].headline);
  }
}

// A rename to an empty name, to the same name or cancelled changes nothing and makes no step;
// a real one is one step.
TEST_F(ProjectEditTest, RenameToNothingIsRefused) {
  CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { PressButton(modal, IDOK); });
  const std::string name = Shown().calculations[0].name;
  const int steps = UndoSteps();
  for (const std::optional<std::string>& answer :
       {std::optional<std::string>(""), std::optional<std::string>(name),
        std::optional<std::string>()}) {
    SCOPED_TRACE(answer ? "\"" + *answer + "\"" : "cancelled");
    ui.AnswerTextWith(answer);
    Command(ID_PROJECT_RENAME);
    EXPECT_EQ(Shown().calculations[0].name, name);
    EXPECT_EQ(UndoSteps(), steps);
  }
  ui.AnswerTextWith("DN80 支管");
  Command(ID_PROJECT_RENAME);
  EXPECT_EQ(Shown().calculations[0].name, "DN80 支管");
  EXPECT_EQ(UndoSteps(), steps + 1);
}

// Deleting the last row selects the row that is last now, in the document, the list and the
// output alike; deleting the only one leaves nothing selected.
TEST_F(ProjectEditTest, DeletingTheLastRowSelectsTheNewLastOne) {
  for (int i = 0; i < 3; ++i) {
    CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { PressButton(modal, IDOK); });
  }
  ProjectView& view = app->DocTemplate().Workspace().View();
  Document()->SetSelectedRow(2);
  view.ShowCalculation(2);
  Command(ID_PROJECT_DELETE);
  ASSERT_EQ(Shown().calculations.size(), 2u);
  EXPECT_EQ(Document()->SelectedRow(), 1);
  EXPECT_EQ(view.List()->CurrentRow(), 1);
  EXPECT_TRUE(Frame().CommandAction(ID_PROJECT_DELETE)->isEnabled());
  Command(ID_PROJECT_DELETE);
  Command(ID_PROJECT_DELETE);
  EXPECT_TRUE(Shown().calculations.empty());
  EXPECT_EQ(Document()->SelectedRow(), -1);
  EXPECT_EQ(view.List()->CurrentRow(), -1);
  EXPECT_FALSE(Frame().CommandAction(ID_PROJECT_DELETE)->isEnabled());
}

TEST_F(ProjectEditTest, ProjectInformationIsOneStepAndCancelKeepsIt) {
  CommandWithDialog(ID_PROJECT_INFO, [](QWidget* modal) {
    SetField(modal, 1100, "学生宿舍");
    PressButton(modal, IDCANCEL);
  });
  EXPECT_EQ(UndoSteps(), 0);
  CommandWithDialog(ID_PROJECT_INFO, [](QWidget* modal) {
    SetField(modal, 1100, "学生宿舍");
    SetField(modal, 1107, "2027-01-02");
    PressButton(modal, IDOK);
  });
  EXPECT_EQ(Shown().info.projectName, "学生宿舍");
  EXPECT_EQ(Shown().info.date, "2027-01-02");
  EXPECT_EQ(UndoSteps(), 1);
  Command(ID_EDIT_UNDO);
  EXPECT_TRUE(Shown().info == ProjectInfo{});
}

// Each entry is named for screen readers by the label in front of it.
TEST_F(ProjectEditTest, ProjectInformationEntriesAreNamedByTheirLabels) {
  const char* const kLabels[] = {"工程名称", "工程编号", "子项",   "设计单位",
                                 "计算人",   "校对人",   "审核人", "日期"};
  CommandWithDialog(ID_PROJECT_INFO, [&](QWidget* modal) {
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(kLabels[i]);
      const auto* field =
          modal->findChild<QLineEdit*>(QString::number(1100 + i), Qt::FindDirectChildrenOnly);
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(field->accessibleName().toStdString(), kLabels[i]);
    }
    PressButton(modal, IDCANCEL);
  });
}

}  // namespace
