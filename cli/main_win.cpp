// tavo-calc on Windows: the command line as UTF-16 from the system, turned into the UTF-8 that
// RunTavoCalcProcess takes; standard streams that pass bytes unchanged, and a console shown
// its text as characters.
#include <fcntl.h>
#include <io.h>
#include <stdio.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/console_stream_win.h"
#include "cli/tavo_calc.h"
#include "platform/core/utf16.h"

int wmain(int argc, wchar_t** argv) {
  // Binary: no CR added before a line end and none taken away, no ^Z ending a table early.
  for (FILE* stream : {stdin, stdout, stderr}) ::_setmode(::_fileno(stream), _O_BINARY);
  std::ios::sync_with_stdio(false);
  std::vector<std::string> texts;
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view arg(argv[i]);
    texts.push_back(Utf16ToUtf8(std::u16string(arg.begin(), arg.end())));
  }
  const std::vector<std::string_view> args(texts.begin(), texts.end());
  ConsoleStream out(STD_OUTPUT_HANDLE, std::cout);
  ConsoleStream err(STD_ERROR_HANDLE, std::cerr);
  return RunTavoCalcProcess(args, out.stream(), err.stream());
}
