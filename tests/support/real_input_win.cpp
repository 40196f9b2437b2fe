// A real click on Windows: the pointer set and the button pressed and released through
// SendInput, which the system delivers as a mouse's.
#include "tests/support/real_input.h"

#include <windows.h>

bool RealClick(QPoint global, MouseButton button) {
  if (!SetCursorPos(global.x(), global.y())) return false;
  const bool left = button == MouseButton::Left;
  INPUT clicks[2] = {};
  clicks[0].type = INPUT_MOUSE;
  clicks[0].mi.dwFlags = left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
  clicks[1].type = INPUT_MOUSE;
  clicks[1].mi.dwFlags = left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
  return SendInput(2, clicks, sizeof(INPUT)) == 2;
}
