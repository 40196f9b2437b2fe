// A tavo session in a process of its own that copies: it opens the project named on its command
// line, copies its first calculation with 复制, says so on standard output and runs on, the
// clipboard's owner, until something ends it.
#include <QAction>
#include <QApplication>
#include <cstdio>

#include "app/shell/main_frame.h"
#include "app/shell/tavo_app.h"
#include "app/system/qt_open_file_chooser.h"
#include "platform/gui/qt_ui_service.h"
#include "res/shell_resource_ids.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: clipboard_child PROJECT RECOVERY-FOLDER\n");
    return 2;
  }
  QtUiService ui;
  QtOpenFileChooser chooser;
  CTavoApp app(ui, chooser, argv[2]);
  if (!app.InitInstance({"tavo", argv[1]})) return 1;
  app.MainFrame()->CommandAction(ID_EDIT_COPY)->trigger();
  std::puts("copied");
  std::fflush(stdout);
  return QApplication::exec();
}
