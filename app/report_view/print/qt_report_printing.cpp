// The print commands on Qt's print support, and the module's entry point.
#include "app/report_view/print/qt_report_printing.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/book/book_pdf.h"
#include "app/report_view/print/report_pages.h"

QtReportPrinting::QtReportPrinting() = default;
QtReportPrinting::~QtReportPrinting() = default;

QPrinter& QtReportPrinting::Printer() {
  if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *m_printer;
}

bool QtReportPrinting::ExecPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void QtReportPrinting::ExecPreview(QPrinter& printer, QWidget* parent,
                                   const std::function<void(QPrinter&)>& paint) {
  QPrintPreviewDialog preview(&printer, parent);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [&paint](QPrinter* pages) { paint(*pages); });
  preview.exec();
}

void QtReportPrinting::ExecPageSetup(QPrinter& printer, QWidget* parent) {
  QPageSetupDialog dialog(&printer, parent);
  dialog.exec();
}

bool QtReportPrinting::PrintPages(QPrinter& printer, const QStringList& lines, const QString& title,
                                  const QFont& font) {
  return PrintReportPages(printer, lines, title, font);
}

bool QtReportPrinting::PrintBook(QPrinter& printer, const Book& book) {
  // The book's margins are its own, measured from the paper's edge as in its PDF.
  printer.setFullPage(true);
  return PaintBook(printer, book);
}

extern "C" Q_DECL_EXPORT ReportPrinting* tavo_new_report_printing() { return new QtReportPrinting; }
