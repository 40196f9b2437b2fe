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
const QString kScaleKey = QStringLiteral("MainFrame/Scale");

// The rectangle kept at one scale as it is at another: the same physical pixels.
QRect Rescaled(const QRect& place, qreal ratio) {
  if (ratio <= 0 || ratio == 1) return place;
  return QRect(qRound(place.left() * ratio), qRound(place.top() * ratio),
               qRound(place.width() * ratio), qRound(place.height() * ratio));
}

// The screen the place lies most on; -1 for none.
int ScreenOf(const QRect& place, const QList<QRect>& screens) {
  int best = -1;
  qint64 bestArea = 0;
  for (int i = 0; i < screens.size(); ++i) {
    const QRect common = screens[i].intersected(place);
    const qint64 area = qint64(common.width()) * common.height();
    if (area > bestArea) {
      best = i;
      bestArea = area;
    }
  }
  return best;
}

// The place made to fit the screen, moved onto it as far as it must.
QRect FittedTo(const QRect& place, const QRect& screen) {
  QRect fitted(place.topLeft(), place.size().boundedTo(screen.size()));
  fitted.moveLeft(std::clamp(fitted.left(), screen.left(), screen.right() - fitted.width() + 1));
  fitted.moveTop(std::clamp(fitted.top(), screen.top(), screen.bottom() - fitted.height() + 1));
  return fitted;
}

}  // namespace

void SaveFramePlacement(const QMainWindow& frame, QSettings& settings) {
  settings.setValue(kGeometryKey, frame.normalGeometry());
  settings.setValue(kScaleKey, frame.devicePixelRatioF());
  settings.setValue(kMaximizedKey, frame.isMaximized());
  settings.setValue(kBarsKey, frame.saveState());
  if (const QStatusBar* statusBar = frame.findChild<QStatusBar*>()) {
    settings.setValue(kStatusBarKey, statusBar->isVisibleTo(&frame));
  }
}

void RestoreFramePlacement(QMainWindow& frame, const QSettings& settings,
                           const QList<QRect>& screens, qreal scale) {
  const qreal kept = settings.value(kScaleKey, scale).toDouble();
  const QRect place = Rescaled(settings.value(kGeometryKey).toRect(), kept / scale);
  // The rectangle is the window's inside, without the frame the window manager adds, in
  // device-independent pixels: kept at one scale, it may be larger than the screen at another.
  if (place.isValid()) {
    const int screen = ScreenOf(place, screens);
    if (screen >= 0) {
      frame.setGeometry(FittedTo(place, screens[screen]));
    } else if (!screens.isEmpty()) {
      frame.resize(place.size().boundedTo(screens.first().size()));  // opens on the first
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
