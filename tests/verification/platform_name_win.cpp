// Windows, and Wine's version where Wine stands in for it: Wine's ntdll, and only Wine's, tells it.
#include "tests/verification/platform_name.h"

#include <windows.h>

std::string PlatformName() {
  const std::string windows = "Windows x86-64";
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  if (ntdll == nullptr) return windows;
  using WineVersion = const char*(__cdecl*)();
  const auto version = reinterpret_cast<WineVersion>(GetProcAddress(ntdll, "wine_get_version"));
  return version != nullptr ? windows + " (Wine " + version() + ")" : windows;
}
