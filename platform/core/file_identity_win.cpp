// FileIdentity on Windows: the volume's serial number and the file index, through a handle that
// may only read attributes (a folder opens too).
#include <windows.h>

#include "platform/core/file_identity_win.h"
#include "platform/core/save_folder_native_win.h"
#include "platform/core/windows_handle.h"
#include "platform/core/windows_names.h"

namespace {

std::optional<FileIdentity> IdentityOfLongPath(const std::wstring& path) {
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  // Sharing everything keeps this short look from blocking others who read, write or delete the
  // file. Without FILE_FLAG_BACKUP_SEMANTICS a folder could not be opened.
  const WindowsHandle file(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.valid() || !::GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
  return IdentityOfInformation(info);
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  const std::optional<std::wstring> wide = LongPathOf(path);
  // Device paths are turned away before CreateFileW, since opening a device can itself have
  // effects.
  if (!wide || IsDevicePath(*wide)) return std::nullopt;
  return IdentityOfLongPath(*wide);
}

std::optional<FileIdentity> IdentityIn(const SaveFolder& folder, const std::string& name) {
  const std::optional<std::wstring> alone = LongPathOf(name);
  if (!folder.IsOpen() || !alone || IsDevicePath(*alone)) return std::nullopt;
  // Only the last component of the converted name is joined to the folder: "C:\a\b.txt" gives
  // "b.txt". Without a backslash rfind returns npos, and npos + 1 wraps to 0, which keeps the
  // whole text.
  return IdentityOfLongPath(folder.native().path + L"\\" + alone->substr(alone->rfind(L'\\') + 1));
}
