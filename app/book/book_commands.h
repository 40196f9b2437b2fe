// BookCommands: a project's calculation book from the main window: 导出计算书… (PDF or Word, by
// the type chosen in the save dialog) and its printing and print preview.
#pragma once

#include <optional>
#include <string>

#include "book/book.h"
#include "platform/gui/ui_service.h"
#include "project/project.h"

class PrinterSettings;
class ReportPrinting;
class QWidget;

class BookCommands {
public:
  BookCommands(UiService& ui, PrinterSettings& printer);

  // What an export came to: the path of the book written, or nothing; stopped when the user
  // stopped it (no file is written then).
  struct Exported {
    std::optional<std::string> path;
    bool stopped = false;
  };
  // The book of every calculation of project, whose file is projectPath (bytes; empty while it
  // has none): the name it is offered under is the file's, or the project's. The dialogs,
  // messages and the progress of a long export are owned by parent.
  Exported Export(QWidget* parent, const Project& project, const std::string& projectPath);
  void Print(QWidget* parent, const Project& project, const std::string& projectPath);
  // The book laid out under a progress dialog that may stop it, then its preview, which draws
  // the pages as they are shown.
  void Preview(QWidget* parent, const Project& project, const std::string& projectPath);

  // What the save dialog of Export is asked for: the two types, PDF first, and the book's
  // default name.
  static SaveFileRequest ExportRequest(const Book& book, const std::string& projectPath);

private:
  // The print dialog, then the book on the printer, owned by parent.
  void PrintBook(ReportPrinting& printing, QWidget* parent, const Book& book);

  UiService& m_ui;
  PrinterSettings& m_printer;
};
