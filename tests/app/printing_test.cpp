// Printing the empty document: one blank page, on paper (a PDF file here) and in the preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <optional>

#include "app/book/book_pdf.h"
#include "app/report_view/printer_settings.h"
#include "app/report_view/report_printing.h"
#include "app/report_view/tavo_view.h"
#include "app/shell/shell_translation.h"
#include "platform/gui/cwnd.h"
#include "res/string_table.h"
#include "book/book_composer.h"
#include "tests/support/project_cases.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scripted_ui_service.h"

namespace {

// The tool's standard output; nothing when it failed.
std::optional<QString> RunTool(const QString& tool, const QStringList& args) {
  QProcess process;
  process.start(tool, args);
  // A tool that cannot be started or runs past the default time limit fails the first test; exit
  // status and code mean something only after the process has finished.
  if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return std::nullopt;
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Holds a view and the printer it prints to. The fatal check in SetUp keeps a test body from
// running without the module, so Paper can use the pointer unchecked. The view is declared last
// because it is built from the service and the printer settings, and it is destroyed before them.
class PrintingTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_NE(printer.Printing(), nullptr) << "no printing module"; }
  QPrinter& Paper() { return printer.Printing()->Printer(); }

  ScriptedUiService ui;
  PrinterSettings printer;
  CTavoView view{ui, printer};
};

TEST_F(PrintingTest, PrintsOneBlankPage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath("printed.pdf");
  QPrinter& paper = Paper();
  // Output to a PDF file needs no real printer and leaves something to inspect.
  paper.setOutputFormat(QPrinter::PdfFormat);
  paper.setOutputFileName(pdf);
  ASSERT_TRUE(view.PrintPages(paper));

  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("%PDF-"));
  EXPECT_TRUE(ui.Messages().empty());

  const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  // Skips only the remainder: the checks above have already run, also on machines without these
  // tools.
  if (pdfinfo.isEmpty() || pdftoppm.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
  const std::optional<QString> info = RunTool(pdfinfo, {pdf});
  ASSERT_TRUE(info.has_value());
  EXPECT_TRUE(
      info->contains(QRegularExpression("^Pages:\\s+1$", QRegularExpression::MultilineOption)))
      << info->toStdString();
  // Rendered, the page has no pixel that is not white.
  const QString stem = folder.filePath("page");
  // With -singlefile the tool adds no page number, so the result is page.pgm; 20 dpi keeps the
  // picture small.
  ASSERT_TRUE(RunTool(pdftoppm, {"-r", "20", "-gray", "-singlefile", pdf, stem}).has_value());
  QImage page(stem + ".pgm");
  ASSERT_FALSE(page.isNull());
  // One byte per pixel from here on, with 255 as white, which the count below relies on.
  page = page.convertToFormat(QImage::Format_Grayscale8);
  int marked = 0;
  for (int y = 0; y < page.height(); ++y) {
    // Fetched row by row because QImage may pad its scan lines; only the first width() bytes are
    // pixels.
    const uchar* row = page.constScanLine(y);
    for (int x = 0; x < page.width(); ++x) marked += row[x] != 255;
  }
  EXPECT_EQ(marked, 0);
}

// A report of 150 numbered lines, Chinese and Latin mixed, on A4 with the default margins.
TEST_F(PrintingTest, PrintsTheShownLinesOnNumberedPagesAsRealText) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QStringList lines;
  // The number is padded to three digits and the value is 1.5 times it: the first line reads 第001行
  // Q=1.5 kW, the last 第150行 Q=225 kW.
  for (int i = 1; i <= 150; ++i)
    lines << QStringLiteral("第%1行 Q=%2 kW").arg(i, 3, 10, QLatin1Char('0')).arg(i * 1.5);
  view.ShowLines(lines, QStringLiteral("report.txt"));
  const QString pdf = folder.filePath("report.pdf");
  QPrinter& paper = Paper();
  paper.setOutputFormat(QPrinter::PdfFormat);
  paper.setOutputFileName(pdf);
  paper.setPageSize(QPageSize(QPageSize::A4));
  ASSERT_TRUE(view.PrintPages(paper));

  const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdfinfo.isEmpty() || pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
  const std::optional<QString> info = RunTool(pdfinfo, {pdf});
  ASSERT_TRUE(info.has_value());
  // Multiline mode lets ^ and $ match at each line of the tool's output, not just at its two ends.
  const QRegularExpressionMatch pages =
      QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption).match(*info);
  ASSERT_TRUE(pages.hasMatch()) << info->toStdString();
  const int pageCount = pages.captured(1).toInt();
  // A range, since the exact count depends on the height of the font's lines; the count found is
  // then used to check the page numbers.
  EXPECT_GE(pageCount, 2);
  EXPECT_LE(pageCount, 4);

  // Page by page: the title, the page's lines in order, "n / m"; together every line once.
  QStringList printed;
  for (int page = 1; page <= pageCount; ++page) {
    SCOPED_TRACE(page);
    // Equal first and last page numbers pick out a single page, and the final dash sends the text
    // to standard output.
    const std::optional<QString> text = RunTool(
        pdftotext, {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
    ASSERT_TRUE(text.has_value());
    QStringList pageLines;
    for (const QString& line : text->split(u'\n')) {
      // The layout mode fills gaps with spaces, so all white space goes: 第001行 Q=1.5 kW becomes
      // 第001行Q=1.5kW. Lines left empty are dropped.
      const QString squeezed = QString(line).remove(QRegularExpression("\\s"));
      if (!squeezed.isEmpty()) pageLines << squeezed;
    }
    // Title, at least one report line and page number; fewer would make the slice below
    // meaningless.
    ASSERT_GE(pageLines.size(), 3);
    EXPECT_EQ(pageLines.front(), "report.txt");
    EXPECT_EQ(pageLines.back(), QStringLiteral("%1/%2").arg(page).arg(pageCount));
    // Drops the first and last entry, which leaves just the report lines of this page.
    printed << pageLines.mid(1, pageLines.size() - 2);
  }
  QStringList expected;
  for (const QString& line : lines) expected << QString(line).remove(u' ');
  // Comparing the whole list also catches lines lost, repeated or out of order at a page break.
  EXPECT_EQ(printed, expected);
}

// The book on the printer is its PDF: the same pages with the same text, on A4.
TEST_F(PrintingTest, PrintsTheBookAsItsPdfDrawsIt) {
  const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdfinfo.isEmpty() || pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const Book book = ComposeBook(DormitoryProject(), {});
  QPrinter& paper = Paper();
  paper.setOutputFormat(QPrinter::PdfFormat);
  paper.setOutputFileName(folder.filePath("printed.pdf"));
  paper.setPageSize(QPageSize(QPageSize::Letter));  // the book is A4 whatever was chosen
  ASSERT_TRUE(printer.Printing()->PrintBook(paper, book));
  const std::optional<QByteArray> pdf = BookPdf(book);
  ASSERT_TRUE(pdf);
  QFile exported(folder.filePath("exported.pdf"));
  ASSERT_TRUE(exported.open(QIODevice::WriteOnly));
  ASSERT_EQ(exported.write(*pdf), pdf->size());
  exported.close();

  const std::optional<QString> info = RunTool(pdfinfo, {folder.filePath("printed.pdf")});
  ASSERT_TRUE(info.has_value());
  EXPECT_TRUE(info->contains(QStringLiteral("(A4)"))) << info->toStdString();
  const std::optional<QString> printedText =
      RunTool(pdftotext, {"-layout", folder.filePath("printed.pdf"), "-"});
  const std::optional<QString> exportedText =
      RunTool(pdftotext, {"-layout", folder.filePath("exported.pdf"), "-"});
  ASSERT_TRUE(printedText && exportedText);
  // Page by page the same text; only the blanks of the layout may differ with the resolution.
  EXPECT_GT(printedText->count(u'\f'), 10);
  const QStringList printedPages = printedText->split(u'\f');
  const QStringList exportedPages = exportedText->split(u'\f');
  ASSERT_EQ(printedPages.size(), exportedPages.size());
  for (qsizetype page = 0; page < printedPages.size(); ++page) {
    SCOPED_TRACE(page + 1);
    const QRegularExpression blanks(QStringLiteral("\\s"));
    EXPECT_EQ(QString(printedPages[page]).remove(blanks).toStdString(),
              QString(exportedPages[page]).remove(blanks).toStdString());
  }
}

TEST_F(PrintingTest, PrinterThatWillNotStartIsReported) {
  QPrinter& paper = Paper();
  paper.setOutputFormat(QPrinter::PdfFormat);
  // The folder does not exist, so the output file cannot be created and printing fails at its
  // start.
  paper.setOutputFileName(QDir::temp().filePath("no such folder/x/printed.pdf"));
  EXPECT_FALSE(view.PrintPages(paper));
}

// 打印 without a printer installed says so, under the warning icon, and opens no dialog. Which
// the system has is its own: Windows under Wine has none, and Linux always has printing into a
// file (where the print dialog, Windows' own elsewhere, is not opened here).
TEST_F(PrintingTest, PrintingWithoutAPrinterSaysSo) {
  CWnd owner;
  if (printer.Printing()->HasPrinter()) {
    EXPECT_NE(printer.PrinterOrMessage(ui, &owner), nullptr);
    EXPECT_TRUE(ui.Messages().empty());
    return;
  }
  view.OnFilePrint();  // a dialog opened here would wait for ever
  EXPECT_EQ(printer.PrinterOrMessage(ui, &owner), nullptr);
  ASSERT_EQ(ui.Messages().size(), 2u);
  for (const ScriptedUiService::Message& message : ui.Messages()) {
    EXPECT_EQ(message.text, ShellResString(IDS_NO_PRINTER).toStdString());
    EXPECT_EQ(message.style, MB_OK | MB_ICONWARNING);
  }
}

// The preview opens readable, fitted to its width, with every command of its toolbar on it (none
// behind the extension button), within the screen's available area.
TEST_F(PrintingTest, PreviewShowsOneBlankPageFittedToItsWidthWithAllItsCommands) {
  int pages = -1;
  WhenModalAppears([&](QWidget* modal) {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
    ASSERT_NE(preview, nullptr);
    auto* widget = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widget, nullptr);
    pages = widget->pageCount();
    EXPECT_EQ(widget->zoomMode(), QPrintPreviewWidget::FitToWidth);
    EXPECT_TRUE(preview->screen()->availableGeometry().contains(preview->frameGeometry()));
    auto* bar = preview->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    QApplication::sendPostedEvents();
    for (QAction* action : bar->actions()) {
      if (action->isSeparator()) continue;
      const QWidget* button = bar->widgetForAction(action);
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->isVisible()) << action->text().toStdString();
    }
    preview->reject();
  });
  view.OnFilePrintPreview();
  EXPECT_EQ(pages, 1);
}

// Without its module, each print command says so, once, and opens nothing.
TEST(PrintingModuleTest, ModuleThatCannotBeLoadedIsReported) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString notALibrary = folder.filePath("libtavo-print.so");
  QFile file(notALibrary);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The text is 20 bytes long, so this confirms that all of it was accepted.
  ASSERT_EQ(file.write("not a shared object\n"), 20);
  // Closing writes out the buffered text, so the file has its contents before it is tried as a
  // module.
  file.close();
  const QString missing = folder.filePath("no such folder/libtavo-print.so");

  // Two ways to fail, a path that does not exist and a file that is no library, each with both
  // commands: four rounds.
  for (const QString& module : {missing, notALibrary}) {
    for (const auto command : {&CTavoView::OnFilePrint, &CTavoView::OnFilePrintPreview}) {
      SCOPED_TRACE(module.toStdString());
      // New service and settings in each round, so a single message means that this very command
      // reported, and reported once.
      ScriptedUiService ui;
      PrinterSettings printer(module);
      CTavoView view{ui, printer};
      // A print dialog opened here would wait for an answer and the test would time out.
      (view.*command)();
      ASSERT_EQ(ui.Messages().size(), 1u);
      EXPECT_EQ(ui.Messages().front().text, "Printing is not available: its module \"" +
                                                module.toStdString() + "\" could not be loaded.");
      EXPECT_EQ(printer.Printing(), nullptr);
    }
  }
}

}  // namespace
