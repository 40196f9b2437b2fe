// The process's set-up on Windows.
#include "app/system/process_start.h"

#include <windows.h>

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

void PrepareProcess() {
  // A windowed program has no console of its own: started from one, its --help and --version
  // go to that console, unless its output is already sent somewhere (a pipe or a file). A
  // write to a closed pipe or beyond a size limit fails without any signal on Windows.
  if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr && AttachConsole(ATTACH_PARENT_PROCESS)) {
    std::FILE* console = nullptr;
    freopen_s(&console, "CONOUT$", "w", stdout);
  }
}

std::vector<std::string> ProgramArguments(int, char*[]) {
  std::vector<std::string> arguments;
  for (const QString& argument : QCoreApplication::arguments()) {
    arguments.push_back(argument.toUtf8().toStdString());
  }
  return arguments;
}

// Windows' own platform opens no window until one is shown, and finds the system's fonts.
void PrepareHeadlessGui() {}
