// SaveFolder on Windows: the folder opened once by its long name, held open without delete
// sharing, and its final path (past any link in the name) kept for the names inside it.
#include "platform/core/save_folder.h"

#include "platform/core/save_folder_native_win.h"
#include "platform/core/save_reasons.h"
#include "platform/core/windows_names.h"

namespace {

std::wstring FinalPath(HANDLE folder) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetFinalPathNameByHandleW(folder, path.data(),
                                                     static_cast<DWORD>(path.size()), 0);
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(length);  // the room it needs, its terminating null included
  }
}

}  // namespace

SaveFolder::SaveFolder() = default;
SaveFolder::~SaveFolder() = default;

SaveFolder::Failure SaveFolder::Open(const std::string& path) {
  m_native.reset();
  m_path = path;
  const std::optional<std::wstring> name = LongPathOf(path);
  if (!name) return SystemErrorText(ERROR_INVALID_NAME);
  if (IsDevicePath(*name)) return kDeviceReason;
  const HANDLE folder =
      ::CreateFileW(name->c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return SystemErrorText(::GetLastError());
  BY_HANDLE_FILE_INFORMATION info{};
  std::wstring resolved;
  if (::GetFileInformationByHandle(folder, &info) &&
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    resolved = FinalPath(folder);
  }
  if (resolved.empty()) {
    ::CloseHandle(folder);
    return SystemErrorText(ERROR_DIRECTORY);
  }
  while (resolved.size() > 1 && resolved.back() == L'\\') resolved.pop_back();
  m_native = std::make_unique<Native>(folder, std::move(resolved));
  return std::nullopt;
}

std::string SaveFolder::PathOf(const std::string& name) const { return m_path + "/" + name; }
