// RealClick: a click the system itself delivers, at a point of the screen, as a user's mouse
// gives it: through the X server on Linux (xdotool), through SendInput on Windows.
#pragma once

#include <QPoint>

enum class MouseButton { Left, Right };

// Moves the pointer to global (in screen pixels) and clicks button there. False when the click
// could not be given.
bool RealClick(QPoint global, MouseButton button);
