// A file's path as the bytes the system gave it, never decoded on the way to the kernel, and
// the text that shows it. On Windows, whose names are UTF-16, the bytes are a name's UTF-8.
#pragma once

#include <QString>
#include <string>

// The path made absolute against the current folder, "." and ".." taken out as QFileInfo
// does, every other byte kept.
std::string AbsolutePathBytes(const std::string& path);

// The text that shows path, in the system's own separators; a byte that is not UTF-8 shows as
// U+FFFD.
QString ShownPath(const std::string& path);

// The bytes of a path the user chose as text (a file dialog).
std::string PathBytes(const QString& path);

// Whether the system takes a name of path's length: below PATH_MAX bytes on POSIX systems, below
// the 32 767 UTF-16 units of a long name on Windows.
bool FitsTheSystem(const std::string& path);

// The text of the system's words for a failure.
QString SystemText(const std::string& text);
