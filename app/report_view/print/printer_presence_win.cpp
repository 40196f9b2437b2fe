// On Windows printing goes to the printers the system has installed; without one the print and
// page-setup dialogs have nothing to offer.
#include "app/report_view/print/printer_presence.h"

#include <QPrinterInfo>

bool PrinterInstalled() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }
