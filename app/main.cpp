// tavo: the program's entry.
#include <QApplication>
#include <csignal>
#include <cstdlib>

#include "app/tavo_app.h"

int main(int argc, char* argv[]) {
  // A report write that meets a closed pipe or a file-size limit fails with a message instead.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication qapp(argc, argv);
  CTavoApp app;
  if (!app.InitInstance(QCoreApplication::arguments())) return EXIT_FAILURE;
  return QApplication::exec();
}
