// The print commands on Qt's print support, and the module's entry point.
#include "app/report_view/print/qt_report_printing.h"

#include <QAction>
#include <QEvent>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

#include "app/book/book_print_job.h"
#include "app/report_view/print/printer_presence.h"
#include "app/report_view/print/report_pages.h"

namespace {

// Qt's preview opens small, its pages fitted whole (38.8 % on A4), and narrower than its own
// toolbar at 192 DPI, which then hides 打印 behind its extension button. It opens fitted to the
// width instead, as wide as its toolbar and three quarters of the screen's height, and with its
// frame (known once its window exists) within the screen's available area.
class PreviewFitter : public QObject {
public:
  explicit PreviewFitter(QPrintPreviewDialog& preview) : QObject(&preview), m_preview(preview) {
    if (auto* fitWidth = preview.findChild<QAction*>(QStringLiteral("fitWidthAction"))) {
      fitWidth->trigger();
    }
    preview.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &m_preview && event->type() == QEvent::Show) Fit();
    return false;
  }

private:
  void Fit() {
    const QRect available = m_preview.screen()->availableGeometry();
    QSize size = m_preview.sizeHint().expandedTo(QSize(0, available.height() * 3 / 4));
    if (const auto* bar = m_preview.findChild<QToolBar*>()) {
      const QMargins margins = m_preview.contentsMargins();
      size.setWidth(std::max(size.width(), bar->sizeHint().width() + margins.left() +
                                               margins.right() + bar->sizeHint().height()));
    }
    const QSize frame = m_preview.frameGeometry().size() - m_preview.size();
    m_preview.resize(size.boundedTo(available.size() - frame));
    QRect place = m_preview.frameGeometry();
    place.moveLeft(
        std::clamp(place.left(), available.left(), available.right() - place.width() + 1));
    place.moveTop(
        std::clamp(place.top(), available.top(), available.bottom() - place.height() + 1));
    m_preview.move(place.topLeft());
  }

  QPrintPreviewDialog& m_preview;
};

}  // namespace

QtReportPrinting::QtReportPrinting() = default;
QtReportPrinting::~QtReportPrinting() = default;

bool QtReportPrinting::HasPrinter() { return PrinterInstalled(); }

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
  new PreviewFitter(preview);  // the preview owns it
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
  const std::unique_ptr<BookPrintJob> job = StartBookPrint(printer, book);
  job->Finish();
  return job->Printed();
}

std::unique_ptr<BookPrintJob> QtReportPrinting::StartBookPrint(QPrinter& printer,
                                                               const Book& book) {
  // Printed into a PDF file, the book is its exported PDF, with its outline and links, written
  // through the trusted saver (a chosen name is UTF-8 bytes to it on every system).
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    return std::make_unique<BookPrintJob>(book, printer.outputFileName().toUtf8().toStdString());
  // The book's margins are its own, measured from the paper's edge as in its PDF.
  printer.setFullPage(true);
  return std::make_unique<BookPrintJob>(book, printer, [&printer] { printer.abort(); });
}

extern "C" Q_DECL_EXPORT ReportPrinting* tavo_new_report_printing() { return new QtReportPrinting; }
