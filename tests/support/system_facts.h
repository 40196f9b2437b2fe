// What the file tests need to know of the system they run on: its words for a failure, and the
// devices it has. One file per platform.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

struct FullDevice {
  std::string path;    // "/dev/full"
  std::string reason;  // the system's words for a write that fails there
};

// A device every write to which fails; none on Windows, which has no such device.
std::optional<FullDevice> DeviceThatIsFull();

// A regular file that reads as more bytes than its measured size (0), as the files of Linux's
// /proc do; none where the system has no such file.
std::optional<std::string> FileLargerThanItsSize();

// The name of the device that takes every write and reads as empty ("/dev/null", "NUL").
std::string NullDevice();

// The system's words for a name in a folder that does not exist.
std::string MissingFolderReason();

// The longest path the system takes, in its names' units: bytes, or UTF-16 units on Windows.
std::size_t LongestPathLength();

// Whether file names are UTF-16 (Windows) rather than bytes, so that a name's length is
// counted in UTF-16 units.
bool FileNamesAreUtf16();

// Whether the program runs under Wine rather than on Windows itself: what rests on how Windows
// draws text cannot be proven there.
bool RunsUnderWine();
