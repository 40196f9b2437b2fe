// The shown report as assistive technology reads it: a document named after its file whose
// text is the report's lines, read line by line; its caret walked with the keys, its selection
// and the character under a point; each move told to the accessibility bridge.
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QDir>
#include <QTest>
#include <optional>
#include <vector>

#include "app/report_view/tavo_view.h"
#include "app/shell/main_frame.h"
#include "app/shell/single_doc_template.h"
#include "app/shell/tavo_app.h"
#include "app/system/open_file_chooser.h"
#include "res/shell_resource_ids.h"
#include "tests/support/scripted_ui_service.h"

namespace {

const std::string kGolden =
    QFile::encodeName(
        QDir::cleanPath(TAVO_TEST_DATA_DIR "/../report/golden/steam_storage_coal.txt"))
        .toStdString();

class NoOpenChooser : public OpenFileChooser {
public:
  std::optional<QString> ChooseOpenFile(QWidget*) override { return std::nullopt; }
};

// What the view told the bridge: each event's kind, and the caret and selection it carried.
struct Told {
  QObject* object = nullptr;
  QAccessible::Event type = QAccessible::InvalidEvent;
  int caret = -1;
  int selectionStart = -1;
  int selectionEnd = -1;
  QString inserted;
};

std::vector<Told>* g_told = nullptr;  // Qt's update handler is a plain function

void Record(QAccessibleEvent* event) {
  if (g_told == nullptr) return;
  Told told;
  told.object = event->object();
  told.type = event->type();
  if (event->type() == QAccessible::TextCaretMoved ||
      event->type() == QAccessible::TextSelectionChanged)
    told.caret = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
  if (event->type() == QAccessible::TextSelectionChanged) {
    const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
    told.selectionStart = selection->selectionStart();
    told.selectionEnd = selection->selectionEnd();
  }
  if (event->type() == QAccessible::TextUpdated)
    told.inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
  g_told->push_back(told);
}

// Accessibility switched on as a screen reader switches it on, its events kept instead of
// going to the platform's bridge. The offscreen platform has no bridge of its own that could be.
class AccessibilityOn {
public:
  AccessibilityOn() {
    g_told = &told;
    QAccessible::installUpdateHandler(Record);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
  }
  ~AccessibilityOn() {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    g_told = nullptr;
  }
  AccessibilityOn(const AccessibilityOn&) = delete;
  AccessibilityOn& operator=(const AccessibilityOn&) = delete;

  std::vector<Told> told;
};

class ViewAccessibilityTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(app.InitInstance({"tavo", kGolden}));
    app.MainFrame()->resize(800, 600);
    View().setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.MainFrame()));
    accessible = QAccessible::queryAccessibleInterface(&View());
    ASSERT_NE(accessible, nullptr);
    text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    on.told.clear();
  }

  // What the view told, leaving out what the scroll bars and the commands told of themselves.
  std::vector<Told> ToldByView() {
    std::vector<Told> told;
    for (const Told& t : on.told) {
      if (t.object == app.DocTemplate().View()) told.push_back(t);
    }
    return told;
  }

  CTavoView& View() { return *app.DocTemplate().View(); }
  const QStringList& Lines() { return View().Lines(); }
  // The offset of a place in the lines joined by "\n".
  int Offset(int line, int offset) {
    int start = 0;
    for (int i = 0; i < line; ++i) start += static_cast<int>(Lines()[i].size()) + 1;
    return start + offset;
  }
  std::vector<QAccessible::Event> ToldTypes() {
    std::vector<QAccessible::Event> types;
    for (const Told& told : ToldByView()) types.push_back(told.type);
    return types;
  }

  AccessibilityOn on;
  ScriptedUiService ui;
  NoOpenChooser chooser;
  CTavoApp app{ui, chooser};
  QAccessibleInterface* accessible = nullptr;
  QAccessibleTextInterface* text = nullptr;
};

TEST_F(ViewAccessibilityTest, IsAReadOnlyDocumentNamedAfterItsFileWhoseLinesAreTheReports) {
  EXPECT_EQ(accessible->role(), QAccessible::Document);
  EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), "steam_storage_coal.txt");
  EXPECT_TRUE(accessible->state().readOnly);
  EXPECT_TRUE(accessible->state().multiLine);
  EXPECT_TRUE(accessible->state().focused);
  EXPECT_EQ(accessible->childCount(), 0) << "the text is all there is to read";
  const QString whole = Lines().join(u'\n');
  EXPECT_EQ(text->characterCount(), whole.size());
  EXPECT_EQ(text->text(0, text->characterCount()), whole);
  const struct {
    const char* name;
    int start;
    int end;
    QString text;
  } kRanges[] = {
      {"ends out of range, clamped", -5, 1 << 30, whole},
      {"an inverted range", 10, 5, QString()},
      {"an inverted range past the end", 1 << 30, 0, QString()},
      {"an empty range", 7, 7, QString()},
      {"one character", 0, 1, whole.left(1)},
  };
  for (const auto& range : kRanges) {
    SCOPED_TRACE(range.name);
    EXPECT_EQ(text->text(range.start, range.end), range.text);
  }

  // A reader walks the text a line at a time, from each line's start to the next one's.
  ASSERT_GT(Lines().size(), 20);
  int offset = 0;
  for (qsizetype i = 0; i < Lines().size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    int start = -1;
    int end = -1;
    const QString line = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(line, Lines()[i] + (i + 1 < Lines().size() ? "\n" : ""));
    EXPECT_EQ(start, offset);
    offset = end;
  }
  EXPECT_EQ(offset, text->characterCount());

  // The empty document of New has nothing to read and the shell's name for an untitled one.
  app.OnFileNew();
  EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), "Untitled");
  EXPECT_EQ(text->characterCount(), 0);
  EXPECT_EQ(text->cursorPosition(), 0);
}

TEST_F(ViewAccessibilityTest, KeysMoveTheCaretAndEachMoveIsTold) {
  const int count = text->characterCount();
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int caret;
  } kMoves[] = {
      {"right", Qt::Key_Right, {}, 1},
      {"end of the rule", Qt::Key_End, {}, Offset(0, 63)},
      {"right over the line end", Qt::Key_Right, {}, Offset(1, 0)},
      {"down", Qt::Key_Down, {}, Offset(2, 0)},
      {"end", Qt::Key_End, {}, Offset(2, 5)},
      {"up to a shorter line's end", Qt::Key_Up, {}, Offset(1, 4)},
      {"down again, to the column it came from", Qt::Key_Down, {}, Offset(2, 5)},
      {"down to the same column among wide characters", Qt::Key_Down, {}, Offset(3, 5)},
      {"left", Qt::Key_Left, {}, Offset(3, 4)},
      {"home", Qt::Key_Home, {}, Offset(3, 0)},
      {"a word on: each Chinese character is one", Qt::Key_Right, Qt::ControlModifier,
       Offset(3, 1)},
      {"and the next", Qt::Key_Right, Qt::ControlModifier, Offset(3, 2)},
      {"end of the line", Qt::Key_End, {}, Offset(3, 45)},
      {"a word back: the last character", Qt::Key_Left, Qt::ControlModifier, Offset(3, 44)},
      {"another: the number before it", Qt::Key_Left, Qt::ControlModifier, Offset(3, 40)},
      {"home again", Qt::Key_Home, {}, Offset(3, 0)},
      {"left over the line end", Qt::Key_Left, {}, Offset(2, 5)},
      {"page down", Qt::Key_PageDown, {}, -1},
      {"end of the document", Qt::Key_End, Qt::ControlModifier, count},
      {"nothing after the end", Qt::Key_Right, {}, count},
      {"start of the document", Qt::Key_Home, Qt::ControlModifier, 0},
      {"nothing before the start", Qt::Key_Left, {}, 0},
  };
  int last = 0;
  for (const auto& move : kMoves) {
    SCOPED_TRACE(move.name);
    on.told.clear();
    QTest::keyClick(&View(), move.key, move.modifiers);
    const int caret = text->cursorPosition();
    if (move.caret >= 0) {
      EXPECT_EQ(caret, move.caret);
    } else {
      EXPECT_GT(caret, last);
    }
    if (caret == last) {
      EXPECT_TRUE(ToldByView().empty()) << "a key that moves nothing tells nothing";
    } else {
      ASSERT_EQ(ToldTypes(), std::vector{QAccessible::TextCaretMoved});
      EXPECT_EQ(ToldByView().front().caret, caret);
    }
    EXPECT_EQ(text->selectionCount(), 0);
    // The caret's line is in sight.
    const QRect cell = text->characterRect(caret);
    const QRect shown(View().viewport()->mapToGlobal(QPoint(0, 0)), View().viewport()->size());
    EXPECT_TRUE(shown.contains(cell.topLeft())) << "caret off the window";
    last = caret;
  }
}

TEST_F(ViewAccessibilityTest, ASelectionIsReadAndSetOverTheBridge) {
  QTest::keyClick(&View(), Qt::Key_Down);
  on.told.clear();
  for (int i = 0; i < 3; ++i) QTest::keyClick(&View(), Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_EQ(text->selectionCount(), 1);
  int start = -1;
  int end = -1;
  text->selection(0, &start, &end);
  EXPECT_EQ(start, Offset(1, 0));
  EXPECT_EQ(end, Offset(1, 3));
  EXPECT_EQ(text->text(start, end).toStdString(), "热水计");
  EXPECT_EQ(View().SelectedText().toStdString(), "热水计");
  std::vector<Told> told = ToldByView();
  ASSERT_EQ(told.size(), 6u) << "each step: the selection, then the caret";
  EXPECT_EQ(told[4].type, QAccessible::TextSelectionChanged);
  EXPECT_EQ(told[4].selectionStart, start);
  EXPECT_EQ(told[4].selectionEnd, end);
  EXPECT_EQ(told[5].type, QAccessible::TextCaretMoved);
  EXPECT_EQ(told[5].caret, end);

  // A step left leaves the selection at its start.
  on.told.clear();
  QTest::keyClick(&View(), Qt::Key_Left);
  EXPECT_EQ(text->selectionCount(), 0);
  EXPECT_EQ(text->cursorPosition(), Offset(1, 0));
  ASSERT_EQ(ToldTypes(),
            (std::vector{QAccessible::TextSelectionChanged, QAccessible::TextCaretMoved}));
  EXPECT_EQ(ToldByView()[0].selectionStart, -1);

  // A reader may select too; what it selects is what Copy copies.
  text->setSelection(0, Offset(2, 0), Offset(3, 2));
  EXPECT_EQ(View().SelectedText().toStdString(), "计算参数：\n最大");
  EXPECT_EQ(text->cursorPosition(), Offset(3, 2));
  text->removeSelection(0);
  EXPECT_FALSE(View().HasSelection());
  EXPECT_EQ(text->cursorPosition(), Offset(3, 2)) << "the caret stays where the selection ended";
  // Made from its end back to its start, the caret is at the start and stays there.
  text->setSelection(0, Offset(3, 2), Offset(2, 0));
  EXPECT_EQ(text->cursorPosition(), Offset(2, 0));
  text->removeSelection(0);
  EXPECT_FALSE(View().HasSelection());
  EXPECT_EQ(text->cursorPosition(), Offset(2, 0));
  QTest::keyClick(&View(), Qt::Key_A, Qt::ControlModifier);
  text->selection(0, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, text->characterCount());
}

// The character under a point is the one whose cells hold it: a Latin one takes one cell, a
// Chinese one two, a TAB up to the next multiple of eight; beside the text there is none.
TEST_F(ViewAccessibilityTest, TheCharacterUnderAPointIsTheOneDrawnThere) {
  const struct {
    const char* name;
    int offset;
  } kCharacters[] = {
      {"first dash", 0},    {"last dash", Offset(0, 62)}, {"热", Offset(1, 0)},
      {"算", Offset(1, 3)}, {"TAB", Offset(6, 0)},        {"计 after the TAB", Offset(6, 1)},
      {"Δ", Offset(6, 16)},
  };
  for (const auto& c : kCharacters) {
    SCOPED_TRACE(c.name);
    const QRect cell = text->characterRect(c.offset);
    ASSERT_FALSE(cell.isEmpty());
    EXPECT_EQ(text->offsetAtPoint(cell.center()), c.offset);
    EXPECT_EQ(text->offsetAtPoint(cell.topLeft()), c.offset);
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->textAtOffset(c.offset, QAccessible::CharBoundary, &start, &end),
              text->text(c.offset, c.offset + 1));
  }
  // Widths in whole pixels, each edge rounded on its own.
  const double cell = (text->characterRect(60).left() - text->characterRect(0).left()) / 60.0;
  EXPECT_NEAR(text->characterRect(Offset(1, 0)).width(), 2 * cell, 1);
  EXPECT_NEAR(text->characterRect(Offset(6, 0)).width(), 8 * cell, 1);
  const QRect lineEnd = text->characterRect(Offset(1, 4));
  EXPECT_EQ(text->offsetAtPoint(lineEnd.center()), -1) << "past the end of a line";
  const QRect first = text->characterRect(0);
  EXPECT_EQ(text->offsetAtPoint(first.center() - QPoint(first.width(), 0)), -1) << "margin";
}

TEST_F(ViewAccessibilityTest, AnotherDocumentIsToldWithItsNameAndText) {
  app.MainFrame()->CommandAction(ID_FILE_CLOSE)->trigger();
  // Close also puts the start page in the view's place, which Qt tells as the view's focus and
  // hiding; the view itself tells its new name and text first.
  ASSERT_EQ(ToldTypes(), (std::vector{QAccessible::NameChanged, QAccessible::TextUpdated,
                                      QAccessible::Focus, QAccessible::ObjectHide}));
  EXPECT_EQ(ToldByView()[1].inserted, "");
  on.told.clear();
  ASSERT_TRUE(app.DocTemplate().OpenDocumentFile(kGolden));
  ASSERT_EQ(ToldTypes(), (std::vector{QAccessible::NameChanged, QAccessible::TextUpdated,
                                      QAccessible::ObjectShow, QAccessible::Focus}));
  EXPECT_EQ(ToldByView()[1].inserted, Lines().join(u'\n'));
}

}  // namespace
