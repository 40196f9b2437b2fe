// The printing module, found relative to the program and loaded when first needed.
#include "app/report_view/printer_settings.h"

#include <QCoreApplication>
#include <QLibrary>

#include "app/report_view/report_printing.h"
#include "app/shell/shell_translation.h"
#include "platform/gui/ui_service.h"
#include "res/shell_resource_ids.h"

// Loads the printing module on demand and keeps the one object its factory makes. The three
// getters build on each other: Printing() loads, PrintingOrMessage() adds a message on failure,
// and PrinterOrMessage() also asks for a printer. The pointers they give stay owned here.
PrinterSettings::PrinterSettings()
    : PrinterSettings(QCoreApplication::applicationDirPath() +
                      QStringLiteral("/" TAVO_PRINT_MODULE_FROM_PROGRAM)) {}

PrinterSettings::PrinterSettings(QString moduleFile) : m_moduleFile(std::move(moduleFile)) {}

PrinterSettings::~PrinterSettings() = default;

ReportPrinting* PrinterSettings::Printing() {
  if (m_printing) return m_printing.get();
  // The module is never unloaded: Qt's print support registers itself for the process's life.
  QLibrary module(m_moduleFile);
  // resolve() loads the file itself and gives null for a missing file as for a missing symbol, so
  // one check covers both.
  const auto factory =
      reinterpret_cast<ReportPrintingFactory>(module.resolve(kReportPrintingFactory));
  if (factory) m_printing.reset(factory());
  return m_printing.get();
}

ReportPrinting* PrinterSettings::PrintingOrMessage(UiService& ui, CWnd* owner) {
  ReportPrinting* printing = Printing();
  if (!printing) {
    const QString text = ShellResString(IDS_PRINT_MODULE_MISSING).arg(m_moduleFile);
    ui.MessageBox(owner, text.toStdString(), "", MB_OK);
  }
  return printing;
}

ReportPrinting* PrinterSettings::PrinterOrMessage(UiService& ui, CWnd* owner) {
  ReportPrinting* printing = PrintingOrMessage(ui, owner);
  // A null has already been reported by PrintingOrMessage(), so it passes through without a second
  // box.
  if (printing == nullptr || printing->HasPrinter()) return printing;
  ui.MessageBox(owner, ShellResString(IDS_NO_PRINTER).toStdString(), "", MB_OK | MB_ICONWARNING);
  return nullptr;
}
