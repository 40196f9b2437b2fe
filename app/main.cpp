// tavo: the program's entry.
#include <QApplication>
#include <cstdlib>

#include "app/shell/book_export_command.h"
#include "app/shell/information_options.h"
#include "app/shell/tavo_app.h"
#include "app/system/process_start.h"
#include "app/system/program_output.h"

namespace {
// The list keeps argv[0], the program's own name, at index 0; each argument is decoded from the
// local 8-bit encoding.
QStringList ArgumentList(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}
}  // namespace

int main(int argc, char* argv[]) {
  PrepareProcess();
  // Answered without the GUI application, so that they need no display and open no window.
  InformationOptions information;
  const InformationOptions::Request request = information.Parse(ArgumentList(argc, argv));
  // Has to come before the next test, which would take this request as well, since it is not None.
  if (request == InformationOptions::Request::ExportBook) return RunBookExport(argc, argv);
  if (request != InformationOptions::Request::None) {
    const QCoreApplication core(argc, argv);
    return ProgramOutput().Write(ProgramOutput::Stream::Output, information.Text(request))
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
  }
  // Made before app and so destroyed after it: the Qt application exists for the whole life of
  // app.
  QApplication qapp(argc, argv);
  CTavoApp app;
  if (!app.InitInstance(ProgramArguments(argc, argv))) return EXIT_FAILURE;
  return QApplication::exec();
}
