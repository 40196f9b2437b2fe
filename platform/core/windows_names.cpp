// LongPathOf through GetFullPathNameW, which resolves a name the way every other call would;
// SystemErrorText through FormatMessageW.
#include "platform/core/windows_names.h"

#include <string_view>

#include "platform/core/utf16.h"

namespace {

constexpr std::wstring_view kVerbatimPrefix = L"\\\\?\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kUncPrefix = L"\\\\";

std::optional<std::wstring> FullPath(const std::wstring& name) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return std::nullopt;
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);  // the room it needs, its terminating null included
  }
}

}  // namespace

std::optional<std::wstring> LongPathOf(const std::string& name) {
  const std::optional<std::u16string> utf16 = Utf8ToUtf16(name);
  if (!utf16 || utf16->empty()) return std::nullopt;
  const std::wstring wide(utf16->begin(), utf16->end());
  if (wide.starts_with(kVerbatimPrefix)) return wide;  // taken as it stands, as Windows does
  const std::optional<std::wstring> full = FullPath(wide);
  if (!full || full->starts_with(kDevicePrefix)) return full;
  if (full->starts_with(kUncPrefix)) {
    return std::wstring(kVerbatimPrefix) + L"UNC\\" + full->substr(kUncPrefix.size());
  }
  return std::wstring(kVerbatimPrefix) + *full;
}

bool IsDevicePath(const std::wstring& path) { return path.starts_with(kDevicePrefix); }

std::string SystemErrorText(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string message;
  if (length > 0) message.assign(text, text + length);
  ::LocalFree(text);
  // The closing full stop, in any language the system speaks ("." or "。"), and the line end.
  while (!message.empty() && std::u16string_view(u"\r\n .\u3002").find(message.back()) !=
                                 std::u16string_view::npos) {
    message.pop_back();
  }
  if (message.empty()) return "system error " + std::to_string(error);
  return Utf16ToUtf8(message);
}
