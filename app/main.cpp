// tavo: the program's entry.
#include <QApplication>
#include <cstdlib>

#include "app/tavo_app.h"

int main(int argc, char* argv[]) {
  QApplication qapp(argc, argv);
  CTavoApp app;
  if (!app.InitInstance(QCoreApplication::arguments())) return EXIT_FAILURE;
  return QApplication::exec();
}
