// The main window's size, place and state, kept in the settings between sessions.
#include "app/shell/frame_placement.h"

#include <QMainWindow>
#include <QSettings>
#include <QStatusBar>
#include <algorithm>

namespace {

const QString kGeometryKey = QStringLiteral("MainFrame/Geometry");
const QString kMaximizedKey = QStringLiteral("MainFrame/Maximized");
const QString kBarsKey = QStringLiteral("MainFrame/Bars");
const QString kStatusBarKey = QStringLiteral("MainFrame/StatusBar");

bool OnSomeScreen(const QRect& place, const QList<QRect>& screens) {
  return std::any_of(screens.begin(), screens.end(),
                     [&place](const QRect& screen) { return screen.intersects(place); });
}

}  // namespace

void SaveFramePlacement(const QMainWindow& frame, QSettings& settings) {
  settings.setValue(kGeometryKey, frame.normalGeometry());
  settings.setValue(kMaximizedKey, frame.isMaximized());
  settings.setValue(kBarsKey, frame.saveState());
  if (const QStatusBar* statusBar = frame.findChild<QStatusBar*>()) {
    settings.setValue(kStatusBarKey, statusBar->isVisibleTo(&frame));
  }
}

void RestoreFramePlacement(QMainWindow& frame, const QSettings& settings,
                           const QList<QRect>& screens) {
  const QRect place = settings.value(kGeometryKey).toRect();
  // The rectangle is the window's inside, without the frame the window manager adds.
  if (place.isValid()) {
    if (OnSomeScreen(place, screens)) {
      frame.setGeometry(place);
    } else {
      frame.resize(place.size());
    }
  }
  if (settings.value(kMaximizedKey).toBool()) frame.setWindowState(Qt::WindowMaximized);
  frame.restoreState(settings.value(kBarsKey).toByteArray());
  if (QStatusBar* statusBar = frame.findChild<QStatusBar*>()) {
    if (settings.contains(kStatusBarKey))
      statusBar->setVisible(settings.value(kStatusBarKey).toBool());
  }
}
