// The update appended to Qt's PDF: a font whose name the system gave in characters Latin-1 lacks
// ("??????Regular", as Windows names a Chinese face) comes out under a readable name, and the
// file stays one that readers open, its text and pages as Qt drew them.
#include "app/book/book_pdf_navigation.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/book/book_layout.h"
#include "app/book/book_pdf.h"
#include "book/book_composer.h"
#include "tests/support/project_cases.h"

namespace {

QString ToolOutput(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished();
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(BookPdfNavigation, NamesAFontOfQuestionMarksReadablyAndKeepsTheText) {
  const QString pdffonts = QStandardPaths::findExecutable("pdffonts");
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdffonts.isEmpty() || pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
  const Book book = ComposeBook(DormitoryProject(), {});
  const BookLayout layout(book);
  QByteArray drawn;
  {
    QBuffer buffer(&drawn);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(BookLayout::kDotsPerInch);
    ASSERT_TRUE(PaintBook(writer, book, layout));
  }
  // Every face's name as Windows' engine writes a Chinese one: of the same length, so that the
  // file's offsets hold.
  const QRegularExpression baseFont(QStringLiteral("/BaseFont /([A-Za-z0-9_+-]+)"));
  const QString latin = QString::fromLatin1(drawn);
  for (auto it = baseFont.globalMatch(latin); it.hasNext();) {
    const QByteArray name = it.next().captured(1).toLatin1();
    if (name.size() <= 7) continue;
    const QByteArray hidden = QByteArray(name.size() - 7, '?') + "Regular";
    drawn.replace("/BaseFont /" + name + "\n", "/BaseFont /" + hidden + "\n");
    drawn.replace("+" + name + "\n", "+" + hidden + "\n");
  }
  ASSERT_TRUE(drawn.contains("?Regular"));
  const std::optional<QByteArray> updated = WithBookNavigation(drawn, book, layout);
  ASSERT_TRUE(updated);
  QTemporaryDir folder;
  QFile file(folder.filePath("book.pdf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(*updated), updated->size());
  file.close();
  const QStringList fonts = ToolOutput(pdffonts, {file.fileName()}).split(u'\n').mid(2);
  ASSERT_FALSE(fonts.isEmpty());
  for (const QString& line : fonts) {
    if (line.isEmpty()) continue;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9_+-]+ ")).match(line).hasMatch())
        << line.toStdString();
  }
  const QString text = ToolOutput(pdftotext, {file.fileName(), QStringLiteral("-")});
  EXPECT_TRUE(text.contains(QStringLiteral("给水排水计算书"))) << text.left(200).toStdString();
  EXPECT_EQ(text.count(u'\f'), static_cast<qsizetype>(layout.Pages().size()));
}

}  // namespace
