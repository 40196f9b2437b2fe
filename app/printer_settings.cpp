// The printer, made when first needed.
#include "app/printer_settings.h"

#include <QPrinter>

PrinterSettings::PrinterSettings() = default;
PrinterSettings::~PrinterSettings() = default;

QPrinter& PrinterSettings::Printer() {
  if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *m_printer;
}
