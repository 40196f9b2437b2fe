// A tavo session in a process of its own: it opens the project named on its command line with
// its recovery copy in the folder named after it, carries out the command whose id follows (a
// change, for a recovery copy to be written; a copy, for the clipboard to own), says "done" on
// standard output and runs on until something ends it.
#include <QAction>
#include <QApplication>
#include <cstdio>
#include <string>

#include "app/shell/main_frame.h"
#include "app/shell/tavo_app.h"
#include "app/system/qt_open_file_chooser.h"
#include "platform/gui/qt_ui_service.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: session_child PROJECT RECOVERY-FOLDER COMMAND-ID\n");
    return 2;
  }
  QtUiService ui;
  QtOpenFileChooser chooser;
  CTavoApp app(ui, chooser, argv[2]);
  if (!app.InitInstance({"tavo", argv[1]})) return 1;
  QAction* command = app.MainFrame()->CommandAction(std::stoi(argv[3]));
  if (command == nullptr || !command->isEnabled()) return 3;
  command->trigger();
  std::puts("done");
  std::fflush(stdout);
  return QApplication::exec();
}
