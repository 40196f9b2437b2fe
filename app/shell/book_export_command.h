// RunBookExport: `tavo --export-book PROJECT OUT.pdf|OUT.docx`, which writes the book and
// shows no window.
#pragma once

// The program's exit status: 0 when the book is written, 1 with a message on standard error
// when not (a wrong command line among the reasons).
int RunBookExport(int argc, char* argv[]);
