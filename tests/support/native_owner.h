// NativeOwnerIs: whether the system's own window of a widget is owned by another's.
#pragma once

#include <optional>

class QWidget;

// On Windows with native windows: whether window's owner (GetWindow's GW_OWNER) is owner's
// window and window has no taskbar button of its own (no WS_EX_APPWINDOW). Nothing where there
// is no native owner to ask (another system, or the offscreen platform).
std::optional<bool> NativeOwnerIs(QWidget* window, QWidget* owner);
