// One rule for closing a tool's dialog in a project, for adding and editing alike: 退出 keeps
// what it holds; Escape or the close box asks 保留 / 放弃 / 取消 when its inputs changed, and
// closes with nothing kept when they did not.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <optional>
#include <string>

#include "app/project_view/project_document.h"
#include "res/dialog_template.h"
#include "res/orifice_template.h"
#include "res/shell_resource_ids.h"
#include "tests/app/project_session.h"

namespace {

enum class Closing { Exit, Escape, CloseBox };

struct ClosingCase {
  const char* name;
  bool edit;                  // an existing calculation, else a new one
  bool typed;                 // the flow typed before closing
  Closing closing;
  std::optional<int> answer;  // to the question: 0 保留, 1 放弃, 2 取消 (then 退出)
  bool kept;                  // the typed flow is the calculation's afterwards
};

const ClosingCase kCases[] = {
    {"add, 退出", false, true, Closing::Exit, std::nullopt, true},
    {"add untouched, Escape", false, false, Closing::Escape, std::nullopt, false},
    {"add, Escape, 保留", false, true, Closing::Escape, 0, true},
    {"add, close box, 放弃", false, true, Closing::CloseBox, 1, false},
    {"add, Escape, 取消 and 退出", false, true, Closing::Escape, 2, true},
    {"edit, 退出", true, true, Closing::Exit, std::nullopt, true},
    {"edit untouched, close box", true, false, Closing::CloseBox, std::nullopt, false},
    {"edit, close box, 保留", true, true, Closing::CloseBox, 0, true},
    {"edit, Escape, 放弃", true, true, Closing::Escape, 1, false},
    {"edit, close box, 取消 and 退出", true, true, Closing::CloseBox, 2, true},
};

constexpr float kTyped = 7.25f;

class DialogClosingTest : public ProjectSession,
                          public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(DialogClosingTest, TheSameKeysMeanTheSameForAddingAndEditing) {
  const ClosingCase& c = GetParam();
  if (c.edit) {
    CommandWithDialog(ID_PROJECT_ADD_ORIFICE, [](QWidget* modal) { PressButton(modal, IDOK); });
    ASSERT_EQ(Shown().calculations.size(), 1u);
  }
  const Project before = Shown();
  const int steps = UndoSteps();
  if (c.answer) ui.AnswerChoiceWith(*c.answer);
  bool stayed = false;
  CommandWithDialog(c.edit ? ID_PROJECT_EDIT : ID_PROJECT_ADD_ORIFICE, [&](QWidget* modal) {
    if (c.typed) SetField(modal, IDC_ORIFICE_FLOW, "7.25");
    switch (c.closing) {
      case Closing::Exit:
        PressButton(modal, IDOK);
        return;
      case Closing::Escape:
        QTest::keyClick(modal, Qt::Key_Escape);
        break;
      case Closing::CloseBox:
        modal->close();
        break;
    }
    // 取消 is back to the dialog, which 退出 then closes.
    stayed = modal->isVisible();
    if (stayed) PressButton(modal, IDOK);
  });
  EXPECT_EQ(stayed, c.answer == 2);
  ASSERT_EQ(ui.Questions().size(), c.answer ? 1u : 0u);
  if (c.answer) {
    EXPECT_EQ(ui.Questions()[0].buttons.size(), 3u);
    EXPECT_EQ(ui.Questions()[0].cancel, 2) << "Escape on the question is 取消";
    EXPECT_NE(ui.Questions()[0].owner, nullptr);
  }
  if (!c.kept) {
    EXPECT_TRUE(Shown() == before);
    EXPECT_EQ(UndoSteps(), steps);
    return;
  }
  EXPECT_EQ(UndoSteps(), steps + 1);
  ASSERT_EQ(Shown().calculations.size(), 1u);
  EXPECT_EQ(Shown().calculations[0].As<OrificePlateDesign>().m_flow, kTyped);
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogClosingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The hot-water dialog opened on its kept case and left untouched asks nothing either.
TEST_F(ProjectSession, AnUntouchedHotWaterDialogClosesWithoutAQuestion) {
  for (const int command : {ID_PROJECT_ADD_HOTWATER, ID_PROJECT_EDIT}) {
    SCOPED_TRACE(command);
    if (command == ID_PROJECT_EDIT) {
      CommandWithDialog(ID_PROJECT_ADD_HOTWATER, [](QWidget* modal) { PressButton(modal, IDOK); });
    }
    const Project before = Shown();
    CommandWithDialog(command, [](QWidget* modal) {
      QTest::keyClick(modal, Qt::Key_Escape);
      if (modal->isVisible()) PressButton(modal, IDOK);  // a question kept it open
    });
    EXPECT_TRUE(ui.Questions().empty());
    EXPECT_TRUE(Shown() == before);
  }
}

}  // namespace
