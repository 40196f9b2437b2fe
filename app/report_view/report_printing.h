// ReportPrinting: the printer and the print commands, as the printing module offers them.
#pragma once

#include <QStringList>
#include <functional>
#include <memory>

struct Book;
class BookPrintJob;
class QFont;
class QPrinter;
class QWidget;

// The printing code lives in a module of its own, loaded on the first print command, so that
// a session that prints nothing does not load Qt's print support.
class ReportPrinting {
public:
  virtual ~ReportPrinting() = default;

  // Whether the system has a printer to print on (on Windows, one installed).
  virtual bool HasPrinter() = 0;
  // The printer and its options, made on first use: finding the printers is slow.
  virtual QPrinter& Printer() = 0;
  // The print dialog on printer; true when the user accepted it.
  virtual bool ExecPrintDialog(QPrinter& printer, QWidget* parent) = 0;
  // The preview window on printer, which asks paint for the pages whenever it lays them out.
  virtual void ExecPreview(QPrinter& printer, QWidget* parent,
                           const std::function<void(QPrinter&)>& paint) = 0;
  // The page setup dialog on printer.
  virtual void ExecPageSetup(QPrinter& printer, QWidget* parent) = 0;
  // Lines in font on printer, page by page under title. False when the printer would not start.
  virtual bool PrintPages(QPrinter& printer, const QStringList& lines, const QString& title,
                          const QFont& font) = 0;
  // A project's calculation book on printer, page for page its PDF, on A4. False when the
  // printer would not start.
  virtual bool PrintBook(QPrinter& printer, const Book& book) = 0;
  // The same printing as a job that its caller steps, printer outliving it.
  virtual std::unique_ptr<BookPrintJob> StartBookPrint(QPrinter& printer, const Book& book) = 0;
};

// The module's one entry point: a new ReportPrinting, which the caller owns.
using ReportPrintingFactory = ReportPrinting* (*)();
inline constexpr const char kReportPrintingFactory[] = "tavo_new_report_printing";
