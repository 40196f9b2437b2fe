// PrinterSettings: the printer and its options, shared by Print Setup and the print commands.
#pragma once

#include <memory>

class QPrinter;

class PrinterSettings {
public:
  PrinterSettings();
  ~PrinterSettings();
  PrinterSettings(const PrinterSettings&) = delete;
  PrinterSettings& operator=(const PrinterSettings&) = delete;

  // Created on first use: finding the printers is slow and most sessions never print.
  QPrinter& Printer();

private:
  std::unique_ptr<QPrinter> m_printer;
};
