// What the process sets up before the program's first write (how write failures reach it, and
// where its informational text goes), and its arguments as the system gave them.
#pragma once

#include <string>
#include <vector>

void PrepareProcess();

// The arguments less the options Qt took, once the application object exists: argv's bytes on
// POSIX systems (decoding them would turn a name that is not UTF-8 into another); on Windows the
// UTF-8 of the UTF-16 command line, as argv there holds only what the ANSI code page can.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);

// Before a program that draws but shows no window makes its GUI application: on systems whose
// windows need a display, the offscreen platform unless the user named another, so that it runs
// where there is no display at all.
void PrepareHeadlessGui();
