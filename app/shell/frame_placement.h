// The main window's size, place and state, kept in the settings between sessions.
#pragma once

#include <QList>
#include <QRect>

class QMainWindow;
class QSettings;

// What is kept: the window's normal (not maximized) rectangle, whether it was maximized, the
// toolbar's place and visibility, and whether the status bar was shown.
void SaveFramePlacement(const QMainWindow& frame, QSettings& settings);

// Applies what SaveFramePlacement kept, before the window is first shown. A place that lies on
// none of the screens (their available rectangles) is ignored and the size alone is applied;
// with nothing kept, or a value that cannot be read, the window keeps what it has.
void RestoreFramePlacement(QMainWindow& frame, const QSettings& settings,
                           const QList<QRect>& screens);
