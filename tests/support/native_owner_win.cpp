// NativeOwnerIs on Windows: the owner and the extended style of the windows Qt created.
#include <windows.h>

#include <QGuiApplication>
#include <QWidget>

#include "tests/support/native_owner.h"

std::optional<bool> NativeOwnerIs(QWidget* window, QWidget* owner) {
  if (QGuiApplication::platformName() != QLatin1String("windows")) return std::nullopt;
  const auto hwnd = reinterpret_cast<HWND>(window->winId());
  const auto ownerHwnd = reinterpret_cast<HWND>(owner->window()->winId());
  const bool appWindow = (::GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_APPWINDOW) != 0;
  return ::GetWindow(hwnd, GW_OWNER) == ownerHwnd && !appWindow;
}
