// QtReportPrinting: the print commands on Qt's printer and print dialogs.
#pragma once

#include <memory>

#include "app/report_view/report_printing.h"

// Carries out the print commands on a printer the caller passes in. Printer() gives the one
// QPrinter held here, so options set on it in one dialog are still there for the next command.
class QtReportPrinting : public ReportPrinting {
public:
  QtReportPrinting();
  ~QtReportPrinting() override;

  bool HasPrinter() override;
  QPrinter& Printer() override;
  bool ExecPrintDialog(QPrinter& printer, QWidget* parent) override;
  void ExecPreview(QPrinter& printer, QWidget* parent,
                   const std::function<void(QPrinter&)>& paint) override;
  void ExecPageSetup(QPrinter& printer, QWidget* parent) override;
  bool PrintPages(QPrinter& printer, const QStringList& lines, const QString& title,
                  const QFont& font) override;
  bool PrintBook(QPrinter& printer, const Book& book) override;
  std::unique_ptr<BookPrintJob> StartBookPrint(QPrinter& printer, const Book& book) override;

private:
  // Null until the first Printer() call; references given out by Printer() end with this object.
  std::unique_ptr<QPrinter> m_printer;
};
