// The export on a GUI application without any window: drawing text needs the font database.
#include "app/shell/book_export_command.h"

#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "app/book/book_export.h"
#include "app/system/process_start.h"
#include "app/system/program_output.h"

namespace {
constexpr const char kOption[] = "--export-book";
constexpr const char kUsage[] = "usage: tavo --export-book PROJECT OUT.pdf|OUT.docx";

void Tell(const std::string& message) {
  ProgramOutput().Write(ProgramOutput::Stream::Error,
                        QStringLiteral("tavo: ") + QString::fromUtf8(message) + '\n');
}

}  // namespace

int RunBookExport(int argc, char* argv[]) {
  // Runs before the application object, since QGuiApplication loads its platform plugin while it
  // is constructed.
  PrepareHeadlessGui();
  const QGuiApplication gui(argc, argv);
  const std::vector<std::string> arguments = ProgramArguments(argc, argv);
  const auto option = std::find(arguments.begin(), arguments.end(), kOption);
  // Stays the message when the argument count is wrong, because ExportBook is then not called.
  std::string message = kUsage;
  std::string notice;
  // The option and exactly two values must end the list, a distance of 3; a missing option gives
  // 0, and && then keeps option[1] from being read.
  const bool written =
      arguments.end() - option == 3 && ExportBook(option[1], option[2], message, notice);
  if (!written) Tell(message);
  // A notice can accompany success too, and leaves the exit status alone.
  if (!notice.empty()) Tell(notice);
  return written ? 0 : 1;
}
