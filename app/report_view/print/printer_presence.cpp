// On POSIX systems Qt's print dialog always offers printing into a PDF file: there is always a
// printer to print on.
#include "app/report_view/print/printer_presence.h"

bool PrinterInstalled() { return true; }
