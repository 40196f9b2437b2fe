// What the file tests need to know of a POSIX system.
#include "tests/support/system_facts.h"

#include <limits.h>

#include <cerrno>
#include <cstring>

std::optional<FullDevice> DeviceThatIsFull() {
  return FullDevice{"/dev/full", std::strerror(ENOSPC)};
}

std::optional<std::string> FileLargerThanItsSize() { return "/proc/self/cmdline"; }

std::string MissingFolderReason() { return std::strerror(ENOENT); }

std::string NullDevice() { return "/dev/null"; }

std::size_t LongestPathLength() { return PATH_MAX - 1; }

bool FileNamesAreUtf16() { return false; }

bool RunsUnderWine() { return false; }
