// The process's set-up on POSIX systems.
#include "app/system/process_start.h"

#include <QByteArray>
#include <QtGlobal>
#include <csignal>

void PrepareProcess() {
  // A report write that meets a closed pipe or a file-size limit fails with a message instead.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
  return std::vector<std::string>(argv, argv + argc);
}

void PrepareHeadlessGui() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}
