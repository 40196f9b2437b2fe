// tavo: the program's entry.
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/information_options.h"
#include "app/tavo_app.h"

namespace {
QStringList ArgumentList(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}
}  // namespace

int main(int argc, char* argv[]) {
  // A report write that meets a closed pipe or a file-size limit fails with a message instead.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // Answered without the GUI application, so that they need no display and open no window.
  InformationOptions information;
  const InformationOptions::Request request = information.Parse(ArgumentList(argc, argv));
  if (request != InformationOptions::Request::None) {
    const QCoreApplication core(argc, argv);
    const QByteArray text = information.Text(request).toLocal8Bit();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  QApplication qapp(argc, argv);
  CTavoApp app;
  // argv as the system gave it, less the options Qt took: QCoreApplication::arguments() would
  // have decoded the bytes of a file name that is not UTF-8 into another name.
  if (!app.InitInstance(std::vector<std::string>(argv, argv + argc))) return EXIT_FAILURE;
  return QApplication::exec();
}
