// The main window as built from its resources: menus, toolbar, accelerators, status bar.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/main_frame.h"
#include "res/shell_resource_ids.h"
#include "tests/support/scripted_ui_service.h"
#include "tests/support/shown_menu_items.h"

namespace {

// A menu text with a path as the system writes it.
std::string Native(const char* text) {
  // Turns each slash into the platform's separator: on Windows "&2 /data/second" becomes "&2
  // \data\second", elsewhere the text stays the same.
  return QDir::toNativeSeparators(QString::fromUtf8(text)).toStdString();
}

// One expected line of a popup. The text packs name and shortcut around a TAB, as in
// "&New\tCtrl+N". Where text is null, the test checks only that the item is a separator and
// ignores id and enabled.
struct ItemRow {
  const char* text;  // nullptr: a separator
  int id;
  bool enabled;
};

// The items stand in display order, since they are compared by position with the visible actions
// of the popup.
struct PopupRow {
  const char* title;
  std::vector<ItemRow> items;
};

// The menu of a frame with no project open. The order of the popups counts too: tests pick a popup
// by its position here, 0 for File and 2 for View, and kPrompts does the same. File has 16 rows
// with "Recent File" at index 13, which the recent files test relies on, so a new row above it
// moves the indexes there.
const std::vector<PopupRow> kMenu = {
    {"&File",
     {{"&New\tCtrl+N", 57600, true},
      {"&Open...\tCtrl+O", 57601, true},
      {"&Close", 57602, true},
      {"&Save\tCtrl+S", 57603, true},
      {"Save &As...", 57604, true},
      {nullptr, 0, false},
      {"Project &Information...", 32781, false},
      {"&Export Calculation Book...", 32782, false},
      {nullptr, 0, false},
      {"&Print...\tCtrl+P", 57607, true},
      {"Print Pre&view", 57609, true},
      {"P&rint Setup...", 57606, true},
      {nullptr, 0, false},
      {"Recent File", 57616, false},
      {nullptr, 0, false},
      {"E&xit", 57665, true}}},
    {"&Edit",
     {{"&Undo\tCtrl+Z", 57643, false},
      {"&Redo\tCtrl+Y", 57644, false},
      {nullptr, 0, false},
      {"Cu&t\tCtrl+X", 57635, false},
      {"&Copy\tCtrl+C", 57634, false},
      {"&Paste\tCtrl+V", 57637, false}}},
    // The summary table's toggles wait for a project.
    {"&View",
     {{"&Toolbar", 59392, true},
      {"&Status Bar", 59393, true},
      {nullptr, 0, false},
      {"S&ummary Table", 32795, false},
      {"Summary &Instead of List", 32796, false}}},
    {"&Help",
     {{"&User Manual\tF1", 57667, true}, {nullptr, 0, false}, {"&About tavo...", 57664, true}}},
    {"热水计算", {{"计算", 32771, true}}},
    {"减压孔板", {{"计算", 32772, true}}},
    {"设计小时热水量", {{"计算", 32783, true}}},
    // Until a project is open its commands have nothing to act on.
    {"&Project",
     {{"Add &Hot-Water Calculation\tCtrl+Shift+H", 32773, false},
      {"Add &Orifice Plate Calculation\tCtrl+Shift+K", 32774, false},
      {"Add Hot-Water De&mand Calculation\tCtrl+Shift+Q", 32784, false},
      {nullptr, 0, false},
      {"&Edit Calculation...\tCtrl+E", 32775, false},
      {"Take &Flow From...", 32785, false},
      {"&Duplicate\tCtrl+D", 32776, false},
      {"Re&name...\tF2", 32777, false},
      {"De&lete\tDel", 32778, false},
      {nullptr, 0, false},
      {"Move &Up\tCtrl+Up", 32779, false},
      {"Move Do&wn\tCtrl+Down", 32780, false}}},
};

// Skips hidden actions but keeps visible separators, so an index into the result counts what a
// user would see. The pointers still belong to the menu; fetch the list again after anything that
// changes the menu's items.
std::vector<QAction*> VisibleItems(QMenu* menu) {
  std::vector<QAction*> items;
  for (QAction* a : menu->actions()) {
    if (a->isVisible()) items.push_back(a);
  }
  return items;
}

// The index counts from zero along the menu bar, in the order of kMenu, and must lie within it.
QMenu* Popup(CMainFrame& frame, int index) { return frame.menuBar()->actions().at(index)->menu(); }

// How often the command of the toolbar button for id runs when a screen reader presses it once.
int RunsWhenPressedByAReader(CMainFrame& frame, int id) {
  int runs = 0;
  QObject::connect(frame.CommandAction(id), &QAction::triggered, [&] { ++runs; });
  // Presses the button instead of triggering the action, so the count covers the way from the
  // button to its command. The command must therefore have a button on the toolbar.
  QAccessible::queryAccessibleInterface(frame.ToolBar()->widgetForAction(frame.CommandAction(id)))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  // No event loop runs between the press and this line, so only a command run within the press
  // itself is counted.
  return runs;
}

// Each test gets a newly built frame, so a bar hidden or a recent file set in one test can't reach
// the next.
class MainFrameTest : public ::testing::Test {
protected:
  // Declared before frame, which is constructed from it: members are built in this order and
  // destroyed in reverse, so the service exists for the frame's whole life.
  ScriptedUiService ui;
  CMainFrame frame{ui};
};

// The menu shows an item's name, then after a TAB its shortcut; the action holds them apart.
TEST_F(MainFrameTest, MenuHasEightPopupsWithTheirItemsInOrder) {
  const QList<QAction*> popups = frame.menuBar()->actions();
  // Fatal on a mismatch, because the loop indexes popups by the positions of kMenu. The check on
  // the item count below does the same for the items.
  ASSERT_EQ(popups.size(), static_cast<qsizetype>(kMenu.size()));
  for (std::size_t p = 0; p < kMenu.size(); ++p) {
    SCOPED_TRACE(kMenu[p].title);
    EXPECT_EQ(popups[p]->text().toStdString(), kMenu[p].title);
    ASSERT_NE(popups[p]->menu(), nullptr);
    const std::vector<QAction*> items = VisibleItems(popups[p]->menu());
    ASSERT_EQ(items.size(), kMenu[p].items.size());
    // Gathers the whole texts, TAB included and separators left out, for the comparison with
    // ShownMenuItems after the loop.
    QStringList shown;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const ItemRow& row = kMenu[p].items[i];
      SCOPED_TRACE("item " + std::to_string(i));
      if (row.text == nullptr) {
        EXPECT_TRUE(items[i]->isSeparator());
        continue;
      }
      shown << QString::fromUtf8(row.text);
      EXPECT_FALSE(items[i]->isSeparator());
      // Section 0 is the part before the TAB and section 1 the part after it: "&Open...\tCtrl+O"
      // gives "&Open..." and "Ctrl+O". A row without a TAB, such as "&Close", gives an empty
      // shortcut, and its action must then have none.
      const QString name = shown.back().section(QLatin1Char('\t'), 0, 0);
      const QString shortcut = shown.back().section(QLatin1Char('\t'), 1);
      EXPECT_EQ(items[i]->text(), name);
      // Only the first shortcut is compared, as the menu shows just one. Further ones, such as
      // Shift+Del for Cut, are covered by AcceleratorsAreExactlyTheTable. The portable form
      // doesn't vary with platform or language.
      EXPECT_EQ(items[i]->shortcut().toString(QKeySequence::PortableText), shortcut);
      EXPECT_EQ(items[i]->data().toInt(), row.id);
      EXPECT_EQ(items[i]->isEnabled(), row.enabled);
      // The lookup by id must give the very object in the menu, not a second action with the same
      // id, so that enabling or triggering it through CommandAction acts on the menu item.
      EXPECT_EQ(frame.CommandAction(row.id), items[i]);
    }
    // The checks above read the action's separate parts; this one reads the line as displayed,
    // with name and shortcut joined again.
    EXPECT_EQ(ShownMenuItems(*popups[p]->menu()), shown);
  }
}

// An access key opens one popup of the menu bar, or runs one item of an open popup: no two in
// either place share a key, or the key would only move between them. The translation keeps the
// keys (ShellTranslationTest), so the Chinese menus hold too.
TEST_F(MainFrameTest, NoTwoItemsOfAMenuShareAnAccessKey) {
  // Every call starts with an empty set, so a key may return in another popup: "&Print..." in File
  // and "&Paste" in Edit both use Alt+P without a clash.
  const auto expectDistinct = [](const QList<QAction*>& actions, const QString& where) {
    std::set<QString> keys;
    for (const QAction* action : actions) {
      // "&Save" yields "alt+s", and a text without an ampersand yields an empty string, which is
      // skipped below. Lower case makes "&V" and "&v" count as the same key.
      const QString key = QKeySequence::mnemonic(action->text()).toString().toLower();
      if (action->isSeparator() || key.isEmpty()) continue;
      // insert reports false when the key is already in the set, which marks the second item using
      // it.
      EXPECT_TRUE(keys.insert(key).second)
          << where.toStdString() << ": " << action->text().toStdString() << " repeats " << key.toStdString();
    }
  };
  expectDistinct(frame.menuBar()->actions(), QStringLiteral("the menu bar"));
  for (const QAction* popup : frame.menuBar()->actions()) {
    expectDistinct(popup->menu()->actions(), popup->text());
  }
}

// Assistive technology reads a command's name without its shortcut's text ("New", not
// "New\tCtrl+N"), and its shortcuts as its key bindings, in the menu and on the toolbar alike.
TEST_F(MainFrameTest, MenuItemsAndToolbarButtonsAreNamedWithoutTheirShortcuts) {
  for (std::size_t p = 0; p < kMenu.size(); ++p) {
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(Popup(frame, int(p)));
    ASSERT_NE(menu, nullptr);
    // Both lists hold pairs of name and key. They are compared whole after the loops, so a
    // missing, extra or misplaced item fails along with a wrong name.
    std::vector<std::pair<std::string, std::string>> read;
    std::vector<std::pair<std::string, std::string>> expected;
    for (int i = 0; i < menu->childCount(); ++i) {
      QAccessibleInterface* item = menu->child(i);
      const auto* action = qobject_cast<const QAction*>(item->object());
      // The menu's accessible children are filtered down to its visible commands, since separators
      // and hidden actions have no counterpart in the expected list.
      if (action == nullptr || action->isSeparator() || !action->isVisible()) continue;
      // Qt writes a mnemonic's letter as the text has it ("Alt+v"): keys compare in lower case.
      read.emplace_back(item->text(QAccessible::Name).toStdString(),
                        item->text(QAccessible::Accelerator).toLower().toStdString());
    }
    for (const ItemRow& row : kMenu[p].items) {
      if (row.text == nullptr) continue;
      const QString text = QString::fromUtf8(row.text);
      const QString shortcut = text.section(QLatin1Char('\t'), 1);
      // "&New\tCtrl+N" becomes "New". Every ampersand is dropped, which works as long as no text
      // in kMenu holds a doubled one for a literal "&".
      const QString name = text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
      // Without a shortcut an item's key is its mnemonic, as Qt tells it.
      const QString mnemonic = QKeySequence::mnemonic(text).toString();
      // "&New\tCtrl+N" is expected as "New" with "ctrl+n", while "&Close", having no shortcut, is
      // expected as "Close" with "alt+c".
      expected.emplace_back(name.toStdString(),
                            (shortcut.isEmpty() ? mnemonic : shortcut).toLower().toStdString());
    }
    EXPECT_EQ(read, expected) << kMenu[p].title;
  }

  // Unlike in the menu check, keys lists all the shortcuts of a command, the one shown in the menu
  // first. Their order and letter case are compared too, and an empty list means that the button
  // must report no key.
  const struct {
    int id;
    const char* name;
    std::vector<std::string> keys;
  } kButtons[] = {
      {ID_FILE_NEW, "New", {"Ctrl+N"}},
      {ID_FILE_OPEN, "Open", {"Ctrl+O"}},
      {ID_FILE_SAVE, "Save", {"Ctrl+S"}},
      {ID_EDIT_CUT, "Cut", {"Ctrl+X", "Shift+Del"}},
      {ID_EDIT_COPY, "Copy", {"Ctrl+C", "Ctrl+Ins"}},
      {ID_EDIT_PASTE, "Paste", {"Ctrl+V", "Shift+Ins"}},
      {ID_FILE_PRINT, "Print", {"Ctrl+P"}},
      {ID_APP_ABOUT, "About tavo", {}},
      // Both show "计算", their menu items' text: each is named by the tool it starts.
      {ID_HOTWATER_CALCULATE, "Hot-Water Calculation", {}},
      {ID_ORIFICE_CALCULATE, "Orifice Plate Calculation", {}},
  };
  for (const auto& b : kButtons) {
    SCOPED_TRACE(b.name);
    QAction* action = frame.CommandAction(b.id);
    QAccessibleInterface* button =
        QAccessible::queryAccessibleInterface(frame.ToolBar()->widgetForAction(action));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name).toStdString(), b.name);
    // Compared with the action instead of a column in the table: whatever the action's state is,
    // the button has to report the same.
    EXPECT_EQ(button->state().disabled, !action->isEnabled());
    QAccessibleActionInterface* press = button->actionInterface();
    ASSERT_NE(press, nullptr);
    std::vector<std::string> keys;
    for (const QString& key :
         press->keyBindingsForAction(QAccessibleActionInterface::pressAction()))
      keys.push_back(key.toStdString());
    EXPECT_EQ(keys, b.keys);
  }
  // Pressed by a reader, a button gives its command; a disabled one gives nothing.
  EXPECT_EQ(RunsWhenPressedByAReader(frame, ID_FILE_NEW), 1);
  // Cut is disabled in a new frame, as kMenu has it, so the press must go no further than the
  // button.
  EXPECT_EQ(RunsWhenPressedByAReader(frame, ID_EDIT_CUT), 0);
}

TEST_F(MainFrameTest, ViewTogglesShowAndHideTheBars) {
  struct Toggle {
    int id;
    QWidget* bar;
  };
  for (const Toggle& t :
       {Toggle{ID_VIEW_TOOLBAR, frame.ToolBar()}, Toggle{ID_VIEW_STATUS_BAR, frame.StatusBar()}}) {
    SCOPED_TRACE(t.id);
    QAction* toggle = frame.CommandAction(t.id);
    ASSERT_TRUE(toggle->isCheckable());
    EXPECT_TRUE(toggle->isChecked());
    // The frame is never shown in this test, so isVisible would be false throughout. isVisibleTo
    // asks whether the bar would be seen if the frame were.
    EXPECT_TRUE(t.bar->isVisibleTo(&frame));
    // Triggering a checkable action flips its check as a click would. The second trigger below
    // flips it back, so both bars are showing again when the next part begins.
    toggle->trigger();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(t.bar->isVisibleTo(&frame));
    toggle->trigger();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(t.bar->isVisibleTo(&frame));
  }
  // Opening the View menu brings the checks in line with bars hidden some other way.
  frame.ToolBar()->hide();
  QMenu* view = Popup(frame, 2);
  // popup returns at once, where exec would wait for the menu to close. The checks must be up to
  // date by then, as they are read without running an event loop.
  view->popup({0, 0});
  EXPECT_FALSE(frame.CommandAction(ID_VIEW_TOOLBAR)->isChecked());
  // The status bar was not touched, so its check has to stay: opening the menu must read each
  // bar's own state, not clear both.
  EXPECT_TRUE(frame.CommandAction(ID_VIEW_STATUS_BAR)->isChecked());
  view->hide();
}

TEST_F(MainFrameTest, RecentFilesTakeThePlaceOfThePlaceholder) {
  std::vector<int> opened;
  // The callback receives the position in this list, counted from zero.
  frame.SetRecentFiles({"/data/a&b.txt", "/data/second"}, [&](int i) { opened.push_back(i); });
  QMenu* file = Popup(frame, 0);
  std::vector<QAction*> items = VisibleItems(file);
  // The 16 rows of File lose the placeholder and gain two files: 16 - 1 + 2 = 17. The files start
  // at index 13, where the placeholder was, and the separator before Exit moves from 14 to 15.
  ASSERT_EQ(items.size(), 17u);
  // The number before the path is the item's access key and counts from 1. An ampersand in the
  // path itself is doubled, so "a&b" is shown as written and doesn't become a second access key.
  EXPECT_EQ(items[13]->text().toStdString(), Native("&1 /data/a&&b.txt"));
  EXPECT_EQ(items[14]->text().toStdString(), Native("&2 /data/second"));
  EXPECT_EQ(items[13]->data().toInt(), ID_FILE_MRU_FILE1);
  EXPECT_EQ(items[14]->data().toInt(), ID_FILE_MRU_FILE1 + 1);
  EXPECT_EQ(items[14]->statusTip().toStdString(), "Open this document");
  EXPECT_TRUE(items[15]->isSeparator());
  // The item numbered 2 must report index 1, its position in the list passed in.
  items[14]->trigger();
  EXPECT_EQ(opened, std::vector<int>{1});

  // A shorter list replaces the longer one; an empty one brings back the grey placeholder.
  frame.SetRecentFiles({"/data/third"}, [](int) {});
  // Fetched again because setting the list changes which items are visible; the earlier vector
  // describes the two-file menu.
  items = VisibleItems(file);
  ASSERT_EQ(items.size(), 16u);
  EXPECT_EQ(items[13]->text().toStdString(), Native("&1 /data/third"));
  frame.SetRecentFiles({}, [](int) {});
  items = VisibleItems(file);
  // One file and the placeholder both make 16 items, so the count can't tell them apart; the text
  // and the disabled state below do.
  ASSERT_EQ(items.size(), 16u);
  EXPECT_EQ(items[13]->text().toStdString(), "Recent File");
  EXPECT_FALSE(items[13]->isEnabled());
}

TEST_F(MainFrameTest, ToolbarHasItsSlotsWithImagesAndTooltips) {
  struct Slot {
    int id;  // 0: separator
    const char* tooltip;
    bool enabled;
  };
  // Positions count from the left and include the separators: 14 slots, of which 3 are separators
  // and 11 are buttons.
  const Slot kSlots[] = {
      {57600, "New", true},
      {57601, "Open", true},
      {57603, "Save", true},
      {0, nullptr, false},
      {57635, "Cut", false},
      {57634, "Copy", false},
      {57637, "Paste", false},
      {0, nullptr, false},
      {57607, "Print", true},
      {57664, "About", true},
      {0, nullptr, false},
      {ID_HOTWATER_CALCULATE, "Hot-Water Calculation", true},
      {ID_ORIFICE_CALCULATE, "Orifice Plate Calculation", true},
      {ID_DEMAND_CALCULATE, "Design Hourly Hot-Water Demand", true},
  };
  QToolBar* bar = frame.ToolBar();
  const QList<QAction*> actions = bar->actions();
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(kSlots)));
  // Holds the raw pixels of each button's image. Two buttons with equal pixels would leave one
  // entry, and the count after the loop would fall below 11.
  std::set<QByteArray> images;
  for (std::size_t i = 0; i < std::size(kSlots); ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    const Slot& slot = kSlots[i];
    if (slot.id == 0) {
      EXPECT_TRUE(actions[i]->isSeparator());
      continue;
    }
    EXPECT_EQ(actions[i]->data().toInt(), slot.id);
    EXPECT_EQ(actions[i]->toolTip().toStdString(), slot.tooltip);
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(actions[i]));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->isEnabled(), slot.enabled);
    const QPixmap image = actions[i]->icon().pixmap(QSize(16, 15));
    ASSERT_FALSE(image.isNull());
    // An icon may hand back an image smaller than the size asked for, so the sizes are checked as
    // upper limits.
    EXPECT_LE(image.width(), 16);
    EXPECT_LE(image.height(), 15);
    // Kept in a variable so that the pixel memory stays valid while the byte array below copies
    // it.
    const QImage pixels = image.toImage();
    images.emplace(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
  }
  EXPECT_EQ(images.size(), 11u) << "each button shows its own image";
  EXPECT_EQ(bar->iconSize(), QSize(16, 15));
  // The bar starts docked at the top, but the user may move it to any side or let it float.
  EXPECT_EQ(frame.toolBarArea(bar), Qt::TopToolBarArea);
  EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
  EXPECT_TRUE(bar->isMovable());
  EXPECT_TRUE(bar->isFloatable());
}

// The tools' own icons come at every size the application's desktop icon is drawn at.
TEST_F(MainFrameTest, TheToolIconsHaveEverySize) {
  for (int id : {ID_HOTWATER_CALCULATE, ID_ORIFICE_CALCULATE, ID_DEMAND_CALCULATE}) {
    SCOPED_TRACE(id);
    QList<QSize> sizes;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) sizes << QSize(size, size);
    // The lists are compared in order, so the sizes must come from smallest to largest, with none
    // missing and none added.
    EXPECT_EQ(frame.CommandAction(id)->icon().availableSizes(), sizes);
  }
}

TEST_F(MainFrameTest, AcceleratorsAreExactlyTheTable) {
  // Pairs of key and command id, so a command can appear under two keys: 57643 has both Ctrl+Z and
  // Alt+Backspace. F6 and Shift+F6 belong to commands that have no row in kMenu.
  const std::set<std::pair<std::string, int>> expected = {
      {"Ctrl+N", 57600},       {"Ctrl+O", 57601},       {"Ctrl+S", 57603},
      {"Ctrl+P", 57607},       {"Ctrl+Z", 57643},       {"Alt+Backspace", 57643},
      {"Ctrl+X", 57635},       {"Shift+Del", 57635},    {"Ctrl+C", 57634},
      {"Ctrl+Ins", 57634},     {"Ctrl+V", 57637},       {"Shift+Ins", 57637},
      {"F6", 57680},           {"Shift+F6", 57681},     {"Ctrl+Y", 57644},
      {"Ctrl+Shift+H", 32773}, {"Ctrl+Shift+K", 32774}, {"Ctrl+E", 32775},
      {"Ctrl+D", 32776},       {"F2", 32777},           {"Del", 32778},
      {"Ctrl+Up", 32779},      {"Ctrl+Down", 32780},    {"F1", 57667},
      {"Ctrl+Shift+Q", 32784},
  };
  std::set<std::pair<std::string, int>> found;
  // The search goes through all descendants of the frame, so a shortcut given to an action
  // anywhere below it is found. One whose action carries no id would appear with 0 and fail the
  // comparison.
  for (QAction* action : frame.findChildren<QAction*>()) {
    for (const QKeySequence& key : action->shortcuts()) {
      found.emplace(key.toString(QKeySequence::PortableText).toStdString(), action->data().toInt());
    }
  }
  // Equality works both ways: a key missing from the frame fails, and so does a new one not
  // entered in the table.
  EXPECT_EQ(found, expected);
  // The tools have none.
  EXPECT_TRUE(frame.CommandAction(ID_HOTWATER_CALCULATE)->shortcuts().isEmpty());
  EXPECT_TRUE(frame.CommandAction(ID_ORIFICE_CALCULATE)->shortcuts().isEmpty());
  EXPECT_TRUE(frame.CommandAction(ID_DEMAND_CALCULATE)->shortcuts().isEmpty());
}

TEST_F(MainFrameTest, AcceleratorReachesItsCommand) {
  frame.show();
  frame.activateWindow();
  // Qt delivers shortcuts to the active window, so the key must not be sent before the activation
  // has taken effect.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  int newCount = 0;
  QObject::connect(frame.CommandAction(ID_FILE_NEW), &QAction::triggered, [&] { ++newCount; });
  // The key goes to the frame, not to the action, so the command runs only if the shortcut is
  // really matched there.
  QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(newCount, 1);
  // A disabled one gives nothing.
  EXPECT_EQ(RunsWhenPressedByAReader(frame, ID_EDIT_CUT), 0);
}

TEST_F(MainFrameTest, StatusBarIsIdleWithBlankIndicatorsOffscreen) {
  EXPECT_EQ(frame.PaneText(ID_SEPARATOR).toStdString(), "Ready");
  // The offscreen platform cannot tell the lock keys: the panes are there, showing nothing.
  for (int id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}) {
    EXPECT_EQ(frame.PaneText(id).toStdString(), "") << id;
  }
}

// popup is the position in the menu bar, as for Popup, and must be the popup that holds id: the
// test asks that menu where the item lies.
struct PromptRow {
  int popup;
  int id;
  const char* prompt;
};

const PromptRow kPrompts[] = {
    {0, ID_FILE_NEW, "Create a new document"},
    {0, ID_FILE_OPEN, "Open an existing document"},
    {0, ID_FILE_SAVE_AS, "Save the active document with a new name"},
    {0, ID_FILE_PRINT_SETUP, "Change the printer and printing options"},
    {0, ID_APP_EXIT, "Quit the application; prompts to save documents"},
    {1, ID_EDIT_PASTE, "Insert Clipboard contents"},  // disabled items have their prompts too
    {1, ID_EDIT_UNDO, "Undo the last action"},
    {2, ID_VIEW_STATUS_BAR, "Show or hide the status bar"},
    {3, ID_APP_ABOUT, "Display program information, version number and copyright"},
    {4, ID_HOTWATER_CALCULATE,
     "Calculate a hot-water system: heat, heating medium, heater area, circulation and fuel"},
    {5, ID_ORIFICE_CALCULATE,
     "Calculate a pressure-reducing orifice plate: its bore or its pressure reduction"},
};

TEST_F(MainFrameTest, HighlightedMenuItemShowsItsPromptAndIdleAfterwards) {
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  for (const PromptRow& row : kPrompts) {
    SCOPED_TRACE(row.id);
    QMenu* menu = Popup(frame, row.popup);
    // Activating the title opens its popup, as pointing at it in an active menu bar would. The
    // title itself is highlighted first, so the pane has to be blank before an item is reached.
    frame.menuBar()->setActiveAction(menu->menuAction());
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(frame.PaneText(ID_SEPARATOR).toStdString(), "") << "a popup title has no prompt";
    // Only moves the pointer onto the item, in the menu's own coordinates. Without a click the
    // command doesn't run, so Exit can be in the table.
    QTest::mouseMove(menu, menu->actionGeometry(frame.CommandAction(row.id)).center());
    EXPECT_EQ(frame.PaneText(ID_SEPARATOR).toStdString(), row.prompt);
    // Closing the popup ends the highlight, so the next row starts from "Ready" and not from this
    // row's prompt.
    menu->hide();
    EXPECT_EQ(frame.PaneText(ID_SEPARATOR).toStdString(), "Ready");
  }
}

TEST_F(MainFrameTest, ToolbarButtonUnderThePointerShowsItsPrompt) {
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  struct Button {
    int id;
    const char* prompt;
  };
  for (const Button& b :
       {Button{ID_FILE_OPEN, "Open an existing document"},
        Button{ID_EDIT_CUT, "Cut the selection and put it on the Clipboard"},
        Button{ID_HOTWATER_CALCULATE,
               "Calculate a hot-water system: heat, heating medium, heater area, circulation "
               "and fuel"},
        Button{ID_ORIFICE_CALCULATE,
               "Calculate a pressure-reducing orifice plate: its bore or its pressure reduction"},
        Button{ID_APP_ABOUT, "Display program information, version number and copyright"}}) {
    SCOPED_TRACE(b.id);
    // Without a position the pointer goes to the centre of the button. Cut is disabled here and
    // must show its prompt all the same.
    QTest::mouseMove(frame.ToolBar()->widgetForAction(frame.CommandAction(b.id)));
    EXPECT_EQ(frame.PaneText(ID_SEPARATOR).toStdString(), b.prompt);
    // The centre of the frame lies off the toolbar, so the pointer leaves the button and the idle
    // text must return before the next button is tried.
    QTest::mouseMove(&frame, frame.rect().center());
    EXPECT_EQ(frame.PaneText(ID_SEPARATOR).toStdString(), "Ready");
  }
}

TEST_F(MainFrameTest, ExitClosesTheWindowWithoutAsking) {
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  frame.CommandAction(ID_APP_EXIT)->trigger();
  EXPECT_FALSE(frame.isVisible());
  // The scripted service records the messages the frame asks it to show. An empty list means that
  // closing a new frame raised no question.
  EXPECT_TRUE(ui.Messages().empty());
}

}  // namespace
