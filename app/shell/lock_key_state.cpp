// The lock keys through XKB on X11 and GetKeyState on Windows.
#include "app/shell/lock_key_state.h"

#include <QGuiApplication>

// XKB answers only through Qt's X11 connection.
#if defined(TAVO_HAVE_XKB) && !QT_CONFIG(xcb)
#undef TAVO_HAVE_XKB
#endif

#if defined(TAVO_HAVE_XKB)
#include <X11/XKBlib.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

#if defined(TAVO_HAVE_XKB)
namespace {
const char* IndicatorName(LockKey key) {
  switch (key) {
    case LockKey::Caps:
      return "Caps Lock";
    case LockKey::Num:
      return "Num Lock";
    case LockKey::Scroll:
      return "Scroll Lock";
  }
  return "";
}
}  // namespace
#endif

std::optional<bool> QueryLockKeyState([[maybe_unused]] LockKey key) {
#if defined(TAVO_HAVE_XKB)
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->display() == nullptr) return std::nullopt;
  Display* display = x11->display();
  // The indicator may not exist under this name in every keymap (no Scroll Lock on some).
  const Atom name = XInternAtom(display, IndicatorName(key), True);
  Bool on = False;
  if (name == 0 || !XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr)) {
    return std::nullopt;
  }
  return on != False;
#elif defined(_WIN32)
  const int vk = key == LockKey::Caps ? VK_CAPITAL : key == LockKey::Num ? VK_NUMLOCK : VK_SCROLL;
  return (GetKeyState(vk) & 1) != 0;
#else
  return std::nullopt;
#endif
}
