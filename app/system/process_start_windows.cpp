// The process's set-up on Windows.
#include "app/system/process_start.h"

#include <windows.h>

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <tuple>

void PrepareProcess() {
  // A windowed program has no console of its own: started from one, its --help, --version and
  // messages go to that console, each stream unless it is already sent somewhere (a pipe or a
  // file). A write to a closed pipe or beyond a size limit fails without any signal on Windows.
  const bool output = GetStdHandle(STD_OUTPUT_HANDLE) == nullptr;
  const bool error = GetStdHandle(STD_ERROR_HANDLE) == nullptr;
  if ((!output && !error) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  for (const auto& [taken, which, stream] :
       {std::tuple{output, STD_OUTPUT_HANDLE, stdout}, std::tuple{error, STD_ERROR_HANDLE, stderr}}) {
    if (!taken) continue;
    std::FILE* console = nullptr;
    freopen_s(&console, "CONOUT$", "w", stream);
    // The handle too, which the console's characters are written to.
    SetStdHandle(which, CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr));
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
