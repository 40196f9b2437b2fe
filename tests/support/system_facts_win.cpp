// What the file tests need to know of Windows.
#include "tests/support/system_facts.h"

#include <windows.h>

#include "platform/core/windows_names.h"

std::optional<FullDevice> DeviceThatIsFull() { return std::nullopt; }

std::optional<std::string> FileLargerThanItsSize() {
  // Wine shows the host's root as drive Z:, /proc with it; Windows has no such file.
  if (!RunsUnderWine()) return std::nullopt;
  return "Z:\\proc\\self\\cmdline";
}

std::string MissingFolderReason() { return SystemErrorText(ERROR_PATH_NOT_FOUND); }

std::string NullDevice() { return "NUL"; }

std::size_t LongestPathLength() { return 32766; }

bool FileNamesAreUtf16() { return true; }

bool RunsUnderWine() {
  // Wine's ntdll, and only Wine's, tells its version.
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
