// The state of the keyboard's lock keys, as the windowing system reports it.
#pragma once

#include <optional>

enum class LockKey { Caps, Num, Scroll };

// On or off; nothing where the windowing system does not tell (offscreen, Wayland).
std::optional<bool> QueryLockKeyState(LockKey key);
