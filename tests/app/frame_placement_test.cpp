// The main window reopens with the size, place and state it was closed with; a place on no
// screen, a value that cannot be read and a first start keep the window as it was built.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <optional>

#include "app/shell/frame_placement.h"
#include "app/shell/main_frame.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_ui_service.h"

namespace {

// Writes one main window's placement to settings and checks what a second window makes of it. The
// screens are passed in as a fixed pair side by side, covering x from 0 to 2303, so the results do
// not depend on the machine's own screens. The first three tests call the save and restore
// functions with an ini file in a scratch folder. The last one lets the window do both by itself,
// through the default settings, and removes what it stored.
const QList<QRect> kScreens = {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1024, 768)};

class FramePlacementTest : public ::testing::Test {
protected:
  // QSettings cannot be copied; the object is built straight in the caller's place. Each call
  // opens the same file.
  QSettings Settings() const {
    return QSettings(QString::fromStdString(m_folder.Path("placement.ini")), QSettings::IniFormat);
  }
  // Three quarters of the primary screen's free area: 800 by 800 would give 600 by 600.
  QSize FirstStartSize() const {
    return QGuiApplication::primaryScreen()->availableGeometry().size() * 3 / 4;
  }

  ScratchFolder m_folder;
  ScriptedUiService m_ui;
};

struct KeptState {
  const char* name;
  QRect geometry;
  bool maximized;
  bool toolbarShown;
  bool statusBarShown;
};

TEST_F(FramePlacementTest, ANewWindowTakesWhatTheLastOneKept) {
  const KeptState cases[] = {
      {"plain, on the first screen", {100, 80, 500, 400}, false, true, true},
      {"on the second screen", {1400, 50, 640, 480}, false, true, true},
      {"maximized", {120, 90, 520, 410}, true, true, true},
      {"without toolbar", {30, 40, 700, 500}, false, false, true},
      {"without status bar", {30, 40, 700, 500}, false, true, false},
  };
  for (const KeptState& kept : cases) {
    SCOPED_TRACE(kept.name);
    {
      // This window is destroyed before the next one is built, so only the settings carry the
      // placement over.
      CMainFrame closing(m_ui);
      closing.setGeometry(kept.geometry);
      if (kept.maximized) closing.setWindowState(Qt::WindowMaximized);
      closing.ToolBar()->setVisible(kept.toolbarShown);
      closing.StatusBar()->setVisible(kept.statusBarShown);
      QSettings settings = Settings();
      SaveFramePlacement(closing, settings);
    }
    CMainFrame opening(m_ui);
    RestoreFramePlacement(opening, Settings(), kScreens);
    // The normal geometry is the rectangle a maximized window returns to, so it is expected in the
    // maximized case too.
    EXPECT_EQ(opening.normalGeometry(), kept.geometry);
    EXPECT_EQ(opening.isMaximized(), kept.maximized);
    // Asks whether the bar would show along with its window, which works while the window itself
    // is hidden.
    EXPECT_EQ(opening.ToolBar()->isVisibleTo(&opening), kept.toolbarShown);
    EXPECT_EQ(opening.StatusBar()->isVisibleTo(&opening), kept.statusBarShown);
  }
}

// A window kept at one scale (192 DPI: two physical pixels to one) opens at another covering as
// much of the same screen as it did, its place moved with it; one kept without its scale, by an
// earlier tavo, opens as it was kept.
TEST_F(FramePlacementTest, ARectangleKeptAtAnotherScaleCoversTheSameShareOfTheScreen) {
  const struct {
    const char* name;
    std::optional<qreal> kept;  // the scale stored with it; nothing: none stored
    qreal now;
    QRect geometry;
    QRect expected;
  } kCases[] = {
      {"192 DPI, then 96", 2.0, 1.0, {50, 40, 500, 400}, {100, 80, 1000, 800}},
      {"96 DPI, then 192", 1.0, 2.0, {100, 80, 1000, 800}, {50, 40, 500, 400}},
      {"144 DPI, then 96", 1.5, 1.0, {100, 60, 600, 400}, {150, 90, 900, 600}},
      {"the same scale", 2.0, 2.0, {50, 40, 500, 400}, {50, 40, 500, 400}},
      {"no scale kept", std::nullopt, 2.0, {50, 40, 500, 400}, {50, 40, 500, 400}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    {
      QSettings settings = Settings();
      settings.clear();
      settings.setValue(QStringLiteral("MainFrame/Geometry"), c.geometry);
      if (c.kept) settings.setValue(QStringLiteral("MainFrame/Scale"), *c.kept);
    }
    CMainFrame opening(m_ui);
    RestoreFramePlacement(opening, Settings(), kScreens, c.now);
    EXPECT_EQ(opening.normalGeometry(), c.expected);
  }
}

TEST_F(FramePlacementTest, APlaceOnNoScreenIsIgnoredButTheSizeIsKept) {
  // The first lies right of x 2303, the second ends at -900 + 600 = -300, left of both screens,
  // and the third starts below them.
  for (const QRect& kept :
       {QRect(5000, 100, 500, 400), QRect(-900, -700, 600, 450), QRect(100, 2000, 500, 400)}) {
    SCOPED_TRACE(kept.x());
    Settings().setValue(QStringLiteral("MainFrame/Geometry"), kept);
    CMainFrame opening(m_ui);
    const QPoint built = opening.pos();
    RestoreFramePlacement(opening, Settings(), kScreens);
    EXPECT_EQ(opening.size(), kept.size());
    EXPECT_EQ(opening.pos(), built);
  }
}

// A size kept at 96 DPI is larger than the same screen at 144 or 192 DPI in device-independent
// pixels: the window opens no larger than the screen it opens on, and wholly on it.
TEST_F(FramePlacementTest, APlaceIsFittedToTheScreenItOpensOn) {
  const struct {
    const char* name;
    QRect kept;
    QRect opened;
  } cases[] = {
      {"wider and taller than the first screen", {100, 80, 1440, 1100}, {0, 0, 1280, 1024}},
      {"running off the first screen's right", {900, 100, 600, 400}, {680, 100, 600, 400}},
      {"mostly on the second screen, too tall", {1300, 200, 700, 900}, {1300, 0, 700, 768}},
      {"on no screen, too large", {5000, 100, 1500, 1200}, {-1, -1, 1280, 1024}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settings().setValue(QStringLiteral("MainFrame/Geometry"), c.kept);
    CMainFrame opening(m_ui);
    const QPoint built = opening.pos();
    RestoreFramePlacement(opening, Settings(), kScreens);
    EXPECT_EQ(opening.size(), c.opened.size());
    EXPECT_EQ(opening.pos(), c.opened.x() < 0 ? built : c.opened.topLeft());
  }
}

TEST_F(FramePlacementTest, NothingKeptOrNothingReadableKeepsTheFirstStartSize) {
  for (const char* value : {"", "not a rectangle", "@Rect(0 0 -5 -5)"}) {
    SCOPED_TRACE(value);
    QSettings settings = Settings();
    settings.clear();
    // The empty string stands for having no geometry entry at all.
    if (*value != '\0') settings.setValue(QStringLiteral("MainFrame/Geometry"), value);
    settings.setValue(QStringLiteral("MainFrame/Bars"), QByteArray("garbage"));
    settings.sync();
    CMainFrame opening(m_ui);
    RestoreFramePlacement(opening, Settings(), kScreens);
    EXPECT_EQ(opening.size(), FirstStartSize());
    EXPECT_FALSE(opening.isMaximized());
    EXPECT_TRUE(opening.ToolBar()->isVisibleTo(&opening));
    EXPECT_TRUE(opening.StatusBar()->isVisibleTo(&opening));
  }
}

TEST_F(FramePlacementTest, ClosingTheWindowKeepsItsPlaceForTheNextStart) {
  const QRect kept = QRect(QPoint(40, 30), FirstStartSize() / 2);
  {
    CMainFrame closing(m_ui);
    closing.setGeometry(kept);
    closing.ToolBar()->setVisible(false);
    ASSERT_TRUE(closing.close());
  }
  CMainFrame opening(m_ui);
  // No restore call is made here: building the window is enough to bring its place back.
  EXPECT_EQ(opening.normalGeometry(), kept);
  EXPECT_FALSE(opening.ToolBar()->isVisibleTo(&opening));
  QSettings().remove(QStringLiteral("MainFrame"));  // the other tests start as on a first start
  CMainFrame fresh(m_ui);
  EXPECT_EQ(fresh.size(), FirstStartSize());
  EXPECT_TRUE(fresh.ToolBar()->isVisibleTo(&fresh));
}

}  // namespace
