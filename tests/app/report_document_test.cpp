// The report as the main window's document: shown line by line on the grid, refused with a
// message when it is no text to show, saved byte for byte, copied, and opened after the
// hot-water tool wrote it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>

#include "app/report_view/tavo_view.h"
#include "app/shell/main_frame.h"
#include "app/shell/single_doc_template.h"
#include "app/shell/tavo_app.h"
#include "app/system/open_file_chooser.h"
#include "platform/core/gbk.h"
#include "res/hot_water_template.h"
#include "res/shell_resource_ids.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/qt_file_bytes.h"
#include "tests/support/scripted_ui_service.h"

namespace {

// A report of the hot-water tool, GBK with CR LF line ends.
const QString kGolden = QDir::toNativeSeparators(
    QDir::cleanPath(QStringLiteral(TAVO_TEST_DATA_DIR "/../report/golden/steam_storage_coal.txt")));

// Answers like a cancelled dialog; the tests here open files by path through Open instead.
class NoOpenChooser : public OpenFileChooser {
public:
  std::optional<QString> ChooseOpenFile(QWidget*) override { return std::nullopt; }
};

// The shown lines as the GBK file they came from would hold them, with CR LF line ends.
QByteArray AsGbkFile(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  const std::optional<std::string> gbk = Utf8ToGbk(text.toStdString());
  // A marker and not an empty array, so that a failed conversion cannot pass for the contents of
  // an empty file.
  return gbk ? QByteArray::fromStdString(*gbk) : QByteArray("<not GBK>");
}

class ReportDocumentTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Cleared before InitInstance, because tests compare the recent files as a whole and entries
    // left by an earlier run would show up there.
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QString::fromUtf8(kRegistryKey),
              QStringLiteral("tavo"))
        .clear();
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(app.InitInstance({"tavo"}));
  }

  // In the system's own separators, as the program shows a path.
  QString File(const QString& name) const {
    return QDir::toNativeSeparators(QDir(folder.path()).filePath(name));
  }
  CMainFrame& Frame() const { return *app.MainFrame(); }
  CTavoView& View() { return *app.DocTemplate().View(); }
  const CTavoDoc& Doc() { return app.DocTemplate().Document(); }
  // The path goes in as the bytes the file system uses for it. An empty path is also accepted and
  // gives an empty document, which the scrolling test relies on.
  bool Open(const QString& path) {
    return app.DocTemplate().OpenDocumentFile(QFile::encodeName(path).toStdString());
  }

  // Members are constructed in this order and destroyed in reverse, so ui and chooser, which app
  // is given, exist before it and outlive it.
  QTemporaryDir folder;
  ScriptedUiService ui;
  NoOpenChooser chooser;
  CTavoApp app{ui, chooser};
};

TEST_F(ReportDocumentTest, ShowsExactlyTheLinesOfAReport) {
  ASSERT_TRUE(Open(kGolden));
  const QStringList& lines = View().Lines();
  // ASSERT, so that the fixed indexes below are not reached when the report came out short.
  ASSERT_GT(lines.size(), 20);
  EXPECT_EQ(lines[1].toStdString(), "热水计算");
  EXPECT_EQ(lines[6].toStdString(), "\t计算公式：Q=c*m*Δt/3600  [kW]");
  EXPECT_EQ(AsGbkFile(lines), Contents(kGolden)) << "every line, nothing more, nothing less";
  EXPECT_EQ(Frame().windowTitle(), WelcomeCaption() + " - steam_storage_coal.txt");
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ReportDocumentTest, ReadsBothLineEndsAndBothEncodings) {
  // The literals are split before "C" because a hex escape takes in each hex digit that follows,
  // and C is one. In the last case C3 A9 alone is valid UTF-8, but D6 needs a continuation byte
  // from 80 to BF and D0 is none, so the whole file is read as GBK.
  const struct {
    const char* name;
    QByteArray bytes;
    QStringList lines;
  } kCases[] = {
      {"crlf", "a\r\nb\r\n", {"a", "b"}},
      {"lf", "a\nb\n", {"a", "b"}},
      {"mixed, no final line end", "a\r\n\nb", {"a", "", "b"}},
      {"empty", "", {}},
      {"GBK",
       "\xc8\xc8\xcb\xae 60.0\xa1\xe3"
       "C\r\n",
       {"热水 60.0°C"}},
      // tavo-calc's batch tables are UTF-8 unless asked for GBK, with or without a mark.
      {"UTF-8",
       "\xe5\x90\x8d\xe7\xa7\xb0,\xe7\x83\xad\n1,60.0\xc2\xb0"
       "C\n",
       {"名称,热", "1,60.0°C"}},
      {"UTF-8 with byte-order mark", "\xef\xbb\xbf\xe5\x90\x8d\r\n", {"名"}},
      {"GBK that starts as UTF-8 would", "\xc3\xa9\xd6\xd0\r\n", {"茅中"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString path = File(QString::fromUtf8(c.name));
    ASSERT_TRUE(WriteFile(path, c.bytes));
    ASSERT_TRUE(Open(path));
    // A final line end opens no further line: "a\nb\n" gives two. In "a\r\n\nb" the bare LF gives
    // an empty line of its own, and "b" counts without an end.
    EXPECT_EQ(View().Lines(), c.lines);
  }
}

// Every report opens as GBK, line for line, as it always has: its bytes are no UTF-8.
TEST_F(ReportDocumentTest, EveryGoldenReportOpensAsGbk) {
  const QDir golden(QDir::cleanPath(QStringLiteral(TAVO_TEST_DATA_DIR "/../report/golden")));
  const QStringList reports = golden.entryList({QStringLiteral("*.txt")}, QDir::Files);
  // Without a minimum, an empty folder listing would let the loop pass with nothing checked.
  ASSERT_GE(reports.size(), 4);
  for (const QString& report : reports) {
    SCOPED_TRACE(report.toStdString());
    ASSERT_TRUE(Open(golden.filePath(report)));
    EXPECT_EQ(AsGbkFile(View().Lines()), Contents(golden.filePath(report)));
  }
}

TEST_F(ReportDocumentTest, RefusesWhatIsNoTextAndKeepsTheShownDocument) {
  const QString sparse = File("huge.txt");
  {
    QFile file(sparse);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 16 << 20 is 16,777,216 bytes, so this is one byte over the limit. resize sets the length
    // without any content being written.
    ASSERT_TRUE(file.resize((qint64{16} << 20) + 1));
  }
  const QString exactly = File("limit.txt");
  {
    QFile file(exactly);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.write(QByteArray(qsizetype{16} << 20, 'x')) == (qint64{16} << 20));
  }
  const QString nul = File("holds-nul.txt");  // "nul.txt" would be Windows' null device
  // The length is given because a plain char pointer would end at the NUL: 4 bytes, the NUL and 4
  // more make 9.
  ASSERT_TRUE(WriteFile(nul, QByteArray("text\0more", 9)));
  const QString broken = File("broken.txt");
  // 0x81 leads a two-byte GBK character, but the second byte must be at least 0x40, and 0x30 is
  // below that.
  ASSERT_TRUE(WriteFile(broken, "ok \x81\x30 no"));
  // A regular file used as a folder in the path below, which fails differently from a missing
  // file.
  const QString notAFolder = File("plain");
  ASSERT_TRUE(WriteFile(notAFolder, "x"));

  const struct {
    QString path;
    const char* reason;
  } kRefusals[] = {
      {folder.path(), "It is a folder."},
      {File("missing.txt"), "No such file or directory"},
      {notAFolder + "/inside", "Not a directory"},
      {nul, "It is not GBK text."},
      {broken, "It is not GBK text."},
      {sparse, "It is larger than 16 MiB."},
  };
  // A document is opened first so that each refusal has a path, lines, a caption and a recent
  // entry to leave untouched.
  ASSERT_TRUE(Open(kGolden));
  const QStringList shown = View().Lines();
  const QString caption = Frame().windowTitle();
  for (const auto& refusal : kRefusals) {
    SCOPED_TRACE(refusal.path.toStdString());
    // Cleared per case, so the count of one message belongs to this refusal alone.
    ui.ClearRecords();
    EXPECT_FALSE(Open(refusal.path));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text,
              "Cannot open the file \"" + refusal.path.toStdString() + "\".\n" + refusal.reason);
    EXPECT_EQ(Doc().GetPathName(), kGolden);
    EXPECT_EQ(View().Lines(), shown);
    EXPECT_EQ(Frame().windowTitle(), caption);
    EXPECT_EQ(app.RecentFiles().Entries().front(), kGolden);
  }
  // The limit itself is allowed.
  EXPECT_TRUE(Open(exactly));
  // The 16 MiB hold no line end, so they make a single line.
  EXPECT_EQ(View().Lines().size(), 1);
}

// In a window smaller than the report, its lines scroll both ways; an empty document, after a
// report as at the start, has nothing to scroll. The pointer over the text is an I-beam.
TEST_F(ReportDocumentTest, ScrollsAReportButNoEmptyDocumentAndShowsTheIBeamOverTheText) {
  Frame().resize(320, 240);
  // The order matters: the empty document comes second, so scroll ranges left over from the report
  // would be noticed.
  const struct {
    const char* name;
    QString path;
    bool scrolls;
  } kCases[] = {{"report", kGolden, true}, {"empty after a report", QString(), false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open(c.path));
    EXPECT_EQ(View().verticalScrollBar()->maximum() > 0, c.scrolls);
    EXPECT_EQ(View().horizontalScrollBar()->maximum() > 0, c.scrolls);
  }
  // The event is sent straight to the viewport, so the cursor check does not depend on where the
  // real pointer is.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(View().viewport(), &enter);
  EXPECT_EQ(View().viewport()->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(ReportDocumentTest, SaveAndSaveAsWriteTheBytesAsRead) {
  // GBK text, CR LF, a bare LF and an unended last line: a save rebuilt from the shown lines with
  // uniform line ends would not reproduce these bytes.
  const QByteArray bytes = "\xc8\xc8\xcb\xae\r\nlf only\n\tlast without end";
  const QString original = File("original.txt");
  ASSERT_TRUE(WriteFile(original, bytes));
  ASSERT_TRUE(Open(original));
  const QString copy = File("copy.txt");
  // Scripted before the trigger, because the save question is asked while the command runs.
  ui.AnswerSaveWith(copy.toStdString());
  Frame().CommandAction(ID_FILE_SAVE_AS)->trigger();
  EXPECT_EQ(Contents(copy), bytes);
  EXPECT_EQ(Doc().GetPathName(), copy);

  // The file is changed on disk so that Save has to write it again, from what was read at opening.
  // It goes to the copy, whose path the document took over in Save As.
  ASSERT_TRUE(WriteFile(copy, "overwritten meanwhile"));
  Frame().CommandAction(ID_FILE_SAVE)->trigger();
  EXPECT_EQ(Contents(copy), bytes);
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ReportDocumentTest, CopyIsOnlyForASelectionAndPutsItsUnicodeTextOnTheClipboard) {
  QAction* copy = Frame().CommandAction(ID_EDIT_COPY);
  ASSERT_TRUE(Open(kGolden));
  EXPECT_FALSE(copy->isEnabled());
  for (int id : {ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_UNDO})
    EXPECT_FALSE(Frame().CommandAction(id)->isEnabled());

  // A drag from the start of line 2 ("热水计算") to the end of line 3 of the view.
  Frame().resize(900, 700);
  // Sized directly so that the drag's end at x = 799 lies within the 800 pixels of width.
  View().viewport()->resize(800, 600);
  const QFontMetrics metrics(View().font());
  const int lineHeight = metrics.lineSpacing();
  // Half a line is added to hit the middle of a row: with a spacing of 16, y1 is 24, in the second
  // row, and y2 is 40, in the third.
  const int y1 = lineHeight + lineHeight / 2;
  const int y2 = 2 * lineHeight + lineHeight / 2;
  QTest::mousePress(View().viewport(), Qt::LeftButton, {}, QPoint(1, y1));
  // A move changes no button, so the first argument is NoButton, while the held left button in the
  // second makes it a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(799, y2), QPointF(799, y2), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(View().viewport(), &move);
  QTest::mouseRelease(View().viewport(), Qt::LeftButton, {}, QPoint(799, y2));
  ASSERT_TRUE(View().HasSelection());
  EXPECT_TRUE(copy->isEnabled());
  copy->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), View().Lines()[1] + "\n" + View().Lines()[2]);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "热水计算\n计算参数：");

  // Ctrl+A selects the whole report; New leaves nothing to copy.
  QTest::keyClick(&View(), Qt::Key_A, Qt::ControlModifier);
  copy->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), View().Lines().join(u'\n'));
  Frame().CommandAction(ID_FILE_NEW)->trigger();
  EXPECT_FALSE(copy->isEnabled());
}

TEST_F(ReportDocumentTest, TheReportOfASaveRunIsShownOnceTheToolCloses) {
  const QString report = File("run report.txt");
  // The runs that write nothing come first, since they expect an empty document and no recent
  // files; the written report would end that state.
  const struct {
    const char* name;
    int button;
    bool written;
  } kRuns[] = {
      {"calculate only", IDC_HOTWATER_CALCULATE, false},
      {"save dialog cancelled", IDC_HOTWATER_SAVE_RESULTS, false},
      {"report written", IDC_HOTWATER_SAVE_RESULTS, true},
  };
  for (const auto& run : kRuns) {
    SCOPED_TRACE(run.name);
    // Only the save button is given an answer for the save dialog; calculating alone is expected
    // to ask for none.
    if (run.button == IDC_HOTWATER_SAVE_RESULTS) {
      if (run.written) {
        ui.AnswerSaveWith(report.toStdString());
      } else {
        ui.AnswerSaveWithCancel();
      }
    }
    // Registered before the trigger, since the tool's window is modal. The handler clicks and then
    // closes the window itself, so the checks after the trigger see the state once the tool is
    // gone.
    WhenModalAppears([&](QWidget* modal) {
      auto* button = modal->findChild<QPushButton*>(QString::number(run.button));
      ASSERT_NE(button, nullptr);
      QTest::mouseClick(button, Qt::LeftButton);
      modal->close();
    });
    Frame().CommandAction(ID_HOTWATER_CALCULATE)->trigger();
    if (!run.written) {
      EXPECT_TRUE(Doc().GetPathName().isEmpty());
      EXPECT_TRUE(View().Lines().isEmpty());
      EXPECT_EQ(Frame().windowTitle(), WelcomeCaption());
      EXPECT_TRUE(app.RecentFiles().Entries().isEmpty());
    }
  }
  // From here on the checks concern the last run, the only one that wrote a report.
  EXPECT_EQ(Doc().GetPathName(), report);
  ASSERT_GT(View().Lines().size(), 20);
  EXPECT_EQ(View().Lines()[1].toStdString(), "热水计算");
  EXPECT_EQ(AsGbkFile(View().Lines()), Contents(report));
  EXPECT_EQ(Frame().windowTitle(), WelcomeCaption() + " - run report.txt");
  // Exactly one entry: neither the calculation nor the cancelled save added any.
  EXPECT_EQ(app.RecentFiles().Entries(), QStringList{report});
  EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
