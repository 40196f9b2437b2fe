// The project tests' application: started fresh, its modal windows answered by the test.
#include "tests/app/project_session.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "app/project_view/project_document.h"
#include "app/project_view/project_workspace.h"
#include "app/shell/main_frame.h"
#include "app/shell/single_doc_template.h"
#include "hotwater/hot_water_design.h"
#include "orifice/orifice_plate_design.h"
#include "res/shell_resource_ids.h"
#include "tests/support/dialog_driver.h"

// Runs the application inside the test process, with ScriptedUiService and ScriptedOpenChooser in
// place of a user's answers. SetUp clears the settings before Restart builds the application, then
// triggers New, so a test begins with an open project. Document reaches that project through the
// template's workspace, and Shown and UndoSteps read from it. CommandWithDialog arms a handler
// before it runs Command, and inside that handler SetField and PressButton work on the modal
// window.
void ProjectSession::SetUp() {
  QSettings(QSettings::defaultFormat(), QSettings::UserScope, QString::fromUtf8(kRegistryKey),
            QStringLiteral("tavo"))
      .clear();
  ASSERT_TRUE(m_folder.isValid());
  ASSERT_TRUE(m_recovery.isValid());
  Restart();
  Command(ID_FILE_NEW);
  ASSERT_NE(Document(), nullptr);
}

void ProjectSession::Restart() {
  // The old application is destroyed before the next is constructed; the assignment below alone
  // would build the new one while the old still lived.
  app.reset();
  app = std::make_unique<CTavoApp>(ui, chooser, RecoveryFolder());
  ASSERT_TRUE(app->InitInstance({"tavo"}));
}

CMainFrame& ProjectSession::Frame() const { return *app->MainFrame(); }

ProjectDocument* ProjectSession::Document() const {
  ProjectDocument* document = app->DocTemplate().Workspace().OpenProject();
  // EXPECT and not ASSERT, since ASSERT returns without a value and so compiles only in void
  // functions.
  EXPECT_NE(document, nullptr) << "no project is open";
  return document;
}

const Project& ProjectSession::Shown() const { return Document()->GetProject(); }

int ProjectSession::UndoSteps() const { return Document()->UndoStack().index(); }

void ProjectSession::Command(int id) const {
  QAction* action = Frame().CommandAction(id);
  ASSERT_NE(action, nullptr);
  // A disabled action ignores trigger(), so without this check the command would be skipped
  // silently.
  ASSERT_TRUE(action->isEnabled()) << "command " << id << " is disabled";
  action->trigger();
}

void ProjectSession::CommandWithDialog(int id, const std::function<void(QWidget*)>& answer) const {
  bool appeared = false;
  WhenModalAppears([&](QWidget* modal) {
    appeared = true;
    answer(modal);
  });
  Command(id);
  EXPECT_TRUE(appeared) << "command " << id << " showed no dialog";
}

QString ProjectSession::File(const QString& name) const {
  return QDir(m_folder.path()).filePath(name);
}

void SetField(QWidget* modal, int id, const char* text) {
  // Widgets are found by their numeric id written in decimal as the object name, among the
  // window's direct children only.
  auto* field = modal->findChild<QLineEdit*>(QString::number(id), Qt::FindDirectChildrenOnly);
  ASSERT_NE(field, nullptr) << "no field " << id;
  field->setText(QString::fromUtf8(text));
}

void PressButton(QWidget* modal, int id) {
  auto* button = modal->findChild<QPushButton*>(QString::number(id), Qt::FindDirectChildrenOnly);
  ASSERT_NE(button, nullptr) << "no button " << id;
  button->click();
}

Project ExampleProject() {
  Project project;
  project.info.projectName = "学生宿舍";
  project.info.calculatedBy = "王工";
  for (int medium : {0, 1}) {
    Calculation hotWater;
    hotWater.name = medium == 0 ? "1#楼 热水系统" : "2#楼 热水系统";
    hotWater.inputs = HotWaterInputs{};
    ApplyOpeningValues(hotWater.As<HotWaterInputs>().design);
    hotWater.As<HotWaterInputs>().design.m_mediumKind = medium;
    // Medium 0 gets 23.5 and medium 1 gets 24.5, so the two calculations differ in more than their
    // names.
    hotWater.As<HotWaterInputs>().design.m_maxHourlyFlow = 23.5f + medium;
    project.calculations.push_back(hotWater);
  }
  // These land at indexes 2 and 3. The context menu test deletes row 2 and looks for row 3's name
  // there, so order and distinct names matter.
  for (int mode : {0, 1}) {
    Calculation orifice;
    orifice.name = mode == 0 ? "给水干管 减压孔板" : "支管 减压孔板";
    orifice.inputs = OrificePlateDesign{};
    ApplyOpeningValues(orifice.As<OrificePlateDesign>());
    orifice.As<OrificePlateDesign>().m_solveFor = mode;
    orifice.As<OrificePlateDesign>().m_orificeDiameter = 20;
    project.calculations.push_back(orifice);
  }
  return project;
}
