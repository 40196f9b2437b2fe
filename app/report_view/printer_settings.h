// PrinterSettings: the printer and its options, shared by Print Setup and the print commands,
// with the printing code, which is loaded on first use.
#pragma once

#include <QString>
#include <memory>

class CWnd;
class ReportPrinting;
class UiService;

class PrinterSettings {
public:
  // With the printing module installed beside the program.
  PrinterSettings();
  // With the printing module in this file.
  explicit PrinterSettings(QString moduleFile);
  ~PrinterSettings();
  PrinterSettings(const PrinterSettings&) = delete;
  PrinterSettings& operator=(const PrinterSettings&) = delete;

  // The printing code, loaded on the first call; nullptr when the module cannot be loaded (it
  // is tried again on the next call).
  ReportPrinting* Printing();
  // The same, telling the user in a box owned by owner when the module cannot be loaded.
  ReportPrinting* PrintingOrMessage(UiService& ui, CWnd* owner);
  // The same for printing on paper, which also needs a printer: without one the user is told
  // so, and nothing is given.
  ReportPrinting* PrinterOrMessage(UiService& ui, CWnd* owner);

private:
  QString m_moduleFile;
  std::unique_ptr<ReportPrinting> m_printing;
};
