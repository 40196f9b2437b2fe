// NativeOwnerIs where the transient parent is all there is: X11 and Wayland take their owner
// from it (WM_TRANSIENT_FOR), which the tests check through Qt.
#include "tests/support/native_owner.h"

std::optional<bool> NativeOwnerIs(QWidget*, QWidget*) { return std::nullopt; }
