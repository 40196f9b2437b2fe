// The empty view and its printing through Qt's print dialogs.
#include "app/tavo_view.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/printer_settings.h"
#include "platform/gui/ui_service.h"

CTavoView::CTavoView(UiService& ui, PrinterSettings& printer, QWidget* parent)
    : QWidget(parent), m_ui(ui), m_printer(printer) {
  // A document window's client area is the window colour, not the frame's grey.
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void CTavoView::OnDraw(QPainter&) {}

void CTavoView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  OnDraw(painter);
}

void CTavoView::OnFilePrint() {
  QPrinter& printer = m_printer.Printer();
  QPrintDialog dialog(&printer, window());
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PrintPages(printer)) {
    m_ui.MessageBox(nullptr, "Printing could not be started.", "", MB_OK);
  }
}

void CTavoView::OnFilePrintPreview() {
  QPrintPreviewDialog preview(&m_printer.Printer(), window());
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                   [this](QPrinter* printer) { PrintPages(*printer); });
  preview.exec();
}

bool CTavoView::PrintPages(QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  OnDraw(painter);
  return painter.end();
}
