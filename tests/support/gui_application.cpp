// The one QApplication of a GUI test program.
#include "tests/support/gui_application.h"

#include <QApplication>

QApplication& GuiApplication() {
  static int argc = 1;
  static char name[] = "tavo-test";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}
