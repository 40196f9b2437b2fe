// Long work of the window: the export of a large project's book and its print preview's
// preparation go a slice at a time under a progress dialog, so that a timer of the GUI thread
// keeps firing, and 取消 there stops them: no file, the one already at that path untouched, no
// preview. The preview draws only the pages in sight.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <string_view>

#include "app/book/book_export.h"
#include "app/book/book_layout.h"
#include "app/book/book_page_view.h"
#include "app/book/book_preview.h"
#include "app/project_view/project_document.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_translation.h"
#include "book/book_composer.h"
#include "res/shell_resource_ids.h"
#include "tests/app/project_session.h"
#include "tests/support/scratch_folder.h"

namespace {

// Copies of the example project: enough for a second or two of work, well past the moment
// after which the progress dialog shows. Word's document and the preview only lay the book
// out, which takes a fraction of the PDF's drawing.
constexpr int kCopiesToDraw = 100;
constexpr int kCopiesToLayOut = 400;

// The example's calculations again and again, each copy with flows of its own, so that the
// book's lines differ from chapter to chapter as a real project's do.
Project LargeProject(int copies) {
  Project large = ExampleProject();
  large.calculations.clear();
  for (int i = 0; i < copies; ++i) {
    for (const Calculation& calculation : ExampleProject().calculations) {
      Calculation& copy = large.calculations.emplace_back(calculation);
      copy.id = static_cast<int>(large.calculations.size());
      const float step = 0.37f * static_cast<float>(i);
      if (auto* hotWater = std::get_if<HotWaterInputs>(&copy.inputs))
        hotWater->design.m_maxHourlyFlow += step;
      if (auto* plate = std::get_if<OrificePlateDesign>(&copy.inputs)) plate->m_flow += step;
    }
  }
  return large;
}

// The GUI thread's timer while a command runs: how often it fired while the work's progress
// dialog stood (shown or still waiting to show), the longest wait between two firings, and the
// dialog's 取消 pressed after a number of firings (never for 0).
struct Ticks {
  int whileWorking = 0;
  qint64 longestGapMs = 0;
  qint64 elapsedMs = 0;
};

Ticks WhileRunning(const QWidget& window, const std::function<void()>& command, int stopAfter) {
  Ticks ticks;
  QElapsedTimer clock;
  qint64 last = 0;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ticks.longestGapMs = std::max(ticks.longestGapMs, clock.elapsed() - last);
    last = clock.elapsed();
    auto* progress = window.findChild<QProgressDialog*>();
    if (progress == nullptr) return;
    ++ticks.whileWorking;
    if (ticks.whileWorking == stopAfter) progress->findChild<QPushButton*>()->click();  // 取消
  });
  clock.start();
  timer.start();
  command();
  ticks.elapsedMs = clock.elapsed();
  return ticks;
}

// The PDF as the writer dates it: the second of its making apart, the same bytes.
QByteArray Undated(QByteArray pdf) {
  static const QRegularExpression date(QStringLiteral("\\(D:[0-9+\\-'Z]*\\)"));
  return QString::fromLatin1(pdf).replace(date, QStringLiteral("(D:)")).toLatin1();
}

class LongExportTest : public ProjectSession, public ::testing::WithParamInterface<const char*> {
protected:
  void SetUp() override {
    ProjectSession::SetUp();
    Document()->Reset(LargeProject(Copies()), {}, false);
    // The book's faces are loaded once in a process, by its first book.
    const BookLayout warm(ComposeBook(ExampleProject(), {}));
  }
  QString Status() const { return Frame().StatusBar()->currentMessage(); }
  virtual int Copies() const {
    return std::string_view(GetParam()) == "pdf" ? kCopiesToDraw : kCopiesToLayOut;
  }
};

TEST_P(LongExportTest, TheWindowGoesOnAndTheBookIsTheOneWrittenAtOnce) {
  const QString book = File(QStringLiteral("大工程.") + GetParam());
  ui.AnswerSaveWith(book.toStdString());
  const Ticks ticks = WhileRunning(
      Frame(), [&] { Command(ID_FILE_EXPORT_BOOK); }, 0);
  EXPECT_GE(ticks.whileWorking, 5) << "the GUI thread went on while the book was made";
  EXPECT_LT(ticks.longestGapMs * 3, ticks.elapsedMs) << "no slice held the window for long";
  EXPECT_EQ(Status(), ShellResString(IDS_STATUS_EXPORTED).arg(book));
  EXPECT_TRUE(ui.Messages().empty());

  ScratchFolder folder;
  const std::string atOnce = folder.Path(std::string("book.") + GetParam());
  std::string message;
  std::string notice;
  ASSERT_TRUE(WriteBook(ComposeBook(LargeProject(Copies()), {Document()->PathBytes(), {}, {}}),
                        atOnce, message, notice))
      << message;
  QFile exported(book);
  QFile written(QString::fromStdString(atOnce));
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly) && written.open(QIODevice::ReadOnly));
  EXPECT_EQ(Undated(exported.readAll()), Undated(written.readAll()));
}

TEST_P(LongExportTest, StoppingWritesNothingAndKeepsTheEarlierFile) {
  const QString book = File(QStringLiteral("大工程.") + GetParam());
  {
    QFile earlier(book);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("the earlier book");
  }
  ui.AnswerSaveWith(book.toStdString());
  const Ticks ticks = WhileRunning(
      Frame(), [&] { Command(ID_FILE_EXPORT_BOOK); }, 2);
  EXPECT_EQ(ticks.whileWorking, 2) << "stopped at the second firing";
  QFile kept(book);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "the earlier book");
  EXPECT_EQ(QDir(QFileInfo(book).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1)
      << "no other file is left beside it";
  EXPECT_EQ(Status(), ShellResString(IDS_STATUS_EXPORT_STOPPED));
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy pointer went with the work";
}

INSTANTIATE_TEST_SUITE_P(BothTypes, LongExportTest, ::testing::Values("pdf", "docx"));

// The print preview: laid out a slice at a time under its progress dialog, then shown with only
// the pages in sight drawn, wherever in the book the user goes; 取消 shows no preview.
class LongPreviewTest : public LongExportTest {
protected:
  int Copies() const override { return kCopiesToLayOut; }
  // What the preview showed on opening and at the book's end, then closed; false when none
  // opened.
  struct Seen {
    QString first;
    QString last;
    std::size_t drawnFirst = 0;
    std::size_t drawnLast = 0;
  };
  bool Preview(int stopAfter, Ticks& ticks, Seen& seen) {
    bool opened = false;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      // Without a meta-object of its own, a BookPreview is known by its name.
      auto* preview = static_cast<BookPreview*>(
          Frame().findChild<QDialog*>(QStringLiteral("bookPreview"), Qt::FindDirectChildrenOnly));
      if (preview == nullptr || !preview->isVisible() || opened) return;
      opened = true;
      QApplication::processEvents();
      preview->Pages().viewport()->repaint();
      seen.first = preview->PageText();
      seen.drawnFirst = preview->Pages().PagesDrawn();
      preview->Pages().ShowPage(std::numeric_limits<std::size_t>::max());
      preview->Pages().viewport()->repaint();
      seen.last = preview->PageText();
      seen.drawnLast = preview->Pages().PagesDrawn();
      preview->reject();
    });
    answer.start();
    ticks = WhileRunning(
        Frame(), [&] { Command(ID_FILE_PRINT_PREVIEW); }, stopAfter);
    return opened;
  }
};

TEST_F(LongPreviewTest, PreparesInSlicesAndDrawsOnlyThePagesInSight) {
  const std::size_t pages =
      BookLayout(ComposeBook(LargeProject(Copies()), {Document()->PathBytes(), {}, {}}))
          .Pages()
          .size();
  ASSERT_GT(pages, 500u);
  Ticks ticks;
  Seen seen;
  ASSERT_TRUE(Preview(0, ticks, seen));
  EXPECT_GE(ticks.whileWorking, 5) << "the GUI thread went on while the book was laid out";
  const QString text = ShellResString(IDS_BOOK_PREVIEW_PAGE);
  EXPECT_EQ(seen.first, text.arg(1).arg(pages));
  EXPECT_EQ(seen.last, text.arg(pages).arg(pages));
  EXPECT_GE(seen.drawnFirst, 1u);
  EXPECT_LE(seen.drawnFirst, 6u) << "a screenful of pages, not the book";
  EXPECT_GT(seen.drawnLast, seen.drawnFirst);
  EXPECT_LE(seen.drawnLast, seen.drawnFirst + 6);
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(LongPreviewTest, StoppingShowsNoPreview) {
  Ticks ticks;
  Seen seen;
  EXPECT_FALSE(Preview(2, ticks, seen));
  EXPECT_EQ(ticks.whileWorking, 2);
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
