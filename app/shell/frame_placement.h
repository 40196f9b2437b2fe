// The main window's size, place and state, kept in the settings between sessions.
#pragma once

#include <QList>
#include <QRect>

class QMainWindow;
class QSettings;

// What is kept: the window's normal (not maximized) rectangle in device-independent pixels with
// the scale of its screen (physical pixels per such pixel), whether it was maximized, the
// toolbar's place and visibility, and whether the status bar was shown.
void SaveFramePlacement(const QMainWindow& frame, QSettings& settings);

// Applies what SaveFramePlacement kept, before the window is first shown. Rectangles are in
// device-independent pixels, screens their available rectangles, the primary one first, at
// `scale`; a rectangle kept at another scale is brought to this one, so that the window covers
// as much of the same screen as it did (a rectangle kept without its scale is taken as of this
// one). A place
// is fitted to the screen it lies most on: no larger, and moved onto it. A place that lies on
// none of the screens is ignored and the size alone is applied, no larger than the first
// screen; with nothing kept, or a value that cannot be read, the window keeps what it has.
void RestoreFramePlacement(QMainWindow& frame, const QSettings& settings,
                           const QList<QRect>& screens, qreal scale = 1.0);
