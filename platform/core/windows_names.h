// What every Windows file call of platform/core needs: a UTF-8 name in the UTF-16 form that
// reaches past MAX_PATH, and the system's reason for a failure in words.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The absolute, long-path ("\\?\") form of a UTF-8 name, resolved against the current folder as
// Windows resolves any name (trailing dots and blanks dropped, "." and ".." taken out). A device
// name ("CON", "nul.txt", "COM1") comes back as its "\\.\" form; nothing for a name that is
// empty or not UTF-8.
std::optional<std::wstring> LongPathOf(const std::string& name);

// Whether a LongPathOf result names a device rather than a file.
bool IsDevicePath(const std::wstring& path);

// The system's message for an error code, without its closing full stop and line end.
std::string SystemErrorText(DWORD error);
