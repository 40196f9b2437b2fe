// CTavoView: the view of the empty document; it draws nothing, on screen or on paper.
#pragma once

#include <QWidget>

class PrinterSettings;
class QPainter;
class QPrinter;
class UiService;

class CTavoView : public QWidget {
public:
  CTavoView(UiService& ui, PrinterSettings& printer, QWidget* parent = nullptr);

  void OnDraw(QPainter& painter);

  // Print: the print dialog, then the pages.
  void OnFilePrint();
  // Print Preview: the pages in a preview window.
  void OnFilePrintPreview();

  // The pages of the document on printer: one blank page. False when the printer would not start.
  bool PrintPages(QPrinter& printer);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  UiService& m_ui;
  PrinterSettings& m_printer;
};
