// PrintReportPages: the shown text on paper, page by page, with its title and page numbers.
#pragma once

#include <QStringList>

class QFont;
class QPrinter;

// Prints lines in font on the character grid inside the printer's page margins, breaking pages
// between lines only: the title heads each page and "n / m" ends it. No lines print one blank
// page. False when the printer would not start or a page could not be begun.
bool PrintReportPages(QPrinter& printer, const QStringList& lines, const QString& title,
                      const QFont& font);
