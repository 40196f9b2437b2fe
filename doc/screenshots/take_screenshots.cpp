// tavo_screenshots: the pictures of the README and the manual, taken from the program itself.
// Starts the application as tavo does, on the project file given, and saves PNG files into the
// folder given: the start page, the main window with the project, and each tool's dialog and the
// project information as the commands open them, each after its 计算; the summary table beside
// the list.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/project_view/project_view.h"
#include "app/project_view/project_workspace.h"
#include "app/project_view/summary_table.h"
#include "app/shell/main_frame.h"
#include "app/shell/single_doc_template.h"
#include "app/shell/shell_translation.h"
#include "app/shell/tavo_app.h"
#include "res/demand_template.h"
#include "res/hot_water_template.h"
#include "res/orifice_template.h"
#include "res/shell_resource_ids.h"

namespace {

constexpr int kFrameWidth = 980;   // px: wide enough for the list and the output side by side
constexpr int kFrameHeight = 620;  // px

bool Save(QWidget* widget, const QDir& folder, const char* name) {
  QApplication::processEvents();
  const QString path = folder.filePath(QString::fromUtf8(name));
  // The highest compression: the pictures are committed.
  if (widget->grab().save(path, "PNG", 0)) return true;
  std::fprintf(stderr, "tavo_screenshots: could not write %s\n", path.toLocal8Bit().constData());
  return false;
}

void Click(QWidget* window, int id) {
  if (auto* button = window->findChild<QAbstractButton*>(QString::number(id))) button->click();
}

// Runs command id of the frame and saves the modal window it opens, after clicking the button
// calculate (0: none); the window is then closed by Escape, which keeps nothing.
bool SaveModal(CMainFrame& frame, int id, int calculate, const QDir& folder, const char* name) {
  bool saved = false;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (calculate != 0) Click(modal, calculate);
    saved = Save(modal, folder, name);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(modal->focusWidget() ? modal->focusWidget() : modal, &escape);
  });
  frame.CommandAction(id)->trigger();
  if (!saved) std::fprintf(stderr, "tavo_screenshots: command %d showed no window\n", id);
  return saved;
}

bool StartPage(const QDir& folder) {
  CTavoApp app;
  if (!app.InitInstance({"tavo"})) return false;
  app.MainFrame()->resize(kFrameWidth, kFrameHeight);
  return Save(app.MainFrame(), folder, "start-page.png");
}

// Makes row `row` of the project's list current as a user does, by the arrow keys from its top.
void SelectRow(CMainFrame& frame, int row) {
  auto* list = frame.findChild<QTreeWidget*>();
  if (!list) return;
  list->setFocus();
  const auto press = [list](Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(list, &event);
  };
  press(Qt::Key_Home);
  for (int i = 0; i < row; ++i) press(Qt::Key_Down);
}

// The example's rows: the demand, the hot-water calculation that takes its flow, the
// manual's worked example of the hot-water tool, and a plate that breaks a design rule.
constexpr int kDemandRow = 0;
constexpr int kLinkedRow = 1;
constexpr int kHotWaterRow = 2;
constexpr int kNotedRow = 5;

// The list with only its marked rows, as the project toolbar's filter shows it.
bool SaveNotedRows(CMainFrame& frame, const QDir& folder) {
  for (QAction* action : frame.findChildren<QAction*>()) {
    if (action->isCheckable() && action->text() == ShellResString(IDS_FILTER_NOTED)) {
      action->setChecked(true);
      const bool saved = Save(&frame, folder, "noted-rows.png");
      action->setChecked(false);
      return saved;
    }
  }
  std::fprintf(stderr, "tavo_screenshots: the project shows no filter of its rows\n");
  return false;
}

// The plates' summary table beside the list, the marked plate chosen in both.
bool SaveSummaryBeside(CTavoApp& app, const QDir& folder) {
  CMainFrame& frame = *app.MainFrame();
  QAction* toggle = frame.CommandAction(ID_VIEW_SUMMARY);
  toggle->trigger();
  app.DocTemplate().Workspace().View().Summary()->ChooseTool(1);
  SelectRow(frame, kNotedRow);
  const bool saved = Save(&frame, folder, "summary-beside.png");
  toggle->trigger();
  return saved;
}

bool ProjectWindows(const char* project, const QDir& folder) {
  CTavoApp app;
  if (!app.InitInstance({"tavo", project})) return false;
  CMainFrame& frame = *app.MainFrame();
  frame.resize(kFrameWidth, kFrameHeight);
  SelectRow(frame, kLinkedRow);
  bool ok = Save(&frame, folder, "main-window.png");
  SelectRow(frame, kNotedRow);
  ok = SaveNotedRows(frame, folder) && ok;
  ok = SaveSummaryBeside(app, folder) && ok;
  SelectRow(frame, kHotWaterRow);
  ok = SaveModal(frame, ID_PROJECT_EDIT, IDC_HOTWATER_CALCULATE, folder, "hot-water-dialog.png") && ok;
  SelectRow(frame, kDemandRow);
  ok = SaveModal(frame, ID_PROJECT_EDIT, IDC_DEMAND_CALCULATE, folder, "demand-dialog.png") && ok;
  ok = SaveModal(frame, ID_ORIFICE_CALCULATE, IDC_ORIFICE_CALCULATE, folder, "orifice-dialog.png") &&
       ok;
  ok = SaveModal(frame, ID_PROJECT_INFO, 0, folder, "project-info.png") && ok;
  return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tavo_screenshots PROJECT.tavo FOLDER\n");
    return 2;
  }
  QApplication qapp(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[2]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "tavo_screenshots: could not make the folder %s\n", argv[2]);
    return EXIT_FAILURE;
  }
  const bool ok = StartPage(folder) && ProjectWindows(argv[1], folder);
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
