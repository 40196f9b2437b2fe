// ReadWholeFile and the other reading opens on Windows' calls, the name as UTF-16 in its long
// form.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/core/file_reader.h"
#include "platform/core/windows_names.h"

namespace {

constexpr DWORD kChunkBytes = DWORD{64} << 10;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

FileReadResult Failure(FileReadError error, DWORD systemError = 0) {
  FileReadResult result;
  result.error = error;
  if (error == FileReadError::SystemError) result.reason = SystemErrorText(systemError);
  return result;
}

// Closes the handle on every way out.
class Handle {
public:
  explicit Handle(HANDLE handle) : m_handle(handle) {}
  ~Handle() {
    if (m_handle != INVALID_HANDLE_VALUE) ::CloseHandle(m_handle);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return m_handle; }

private:
  HANDLE m_handle;
};

}  // namespace

FileReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  const std::optional<std::wstring> name = LongPathOf(path);
  if (!name) return Failure(FileReadError::SystemError, ERROR_INVALID_NAME);
  // Backup semantics open a folder too, so that it can be told from a file nobody may read.
  const Handle file(::CreateFileW(name->c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) return Failure(FileReadError::SystemError, ::GetLastError());
  const bool disk = ::GetFileType(file.get()) == FILE_TYPE_DISK;
  BY_HANDLE_FILE_INFORMATION info{};
  if (disk && !::GetFileInformationByHandle(file.get(), &info))
    return Failure(FileReadError::SystemError, ::GetLastError());
  if (disk && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return Failure(FileReadError::IsFolder);
  const unsigned long long size =
      (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  if (disk && size > maxBytes) return Failure(FileReadError::TooLarge);

  FileReadResult result;
  if (disk) result.bytes.reserve(static_cast<std::size_t>(size));
  std::string chunk(kChunkBytes, '\0');
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(file.get(), chunk.data(), kChunkBytes, &got, nullptr)) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_BROKEN_PIPE) break;  // a pipe's writer has closed it: its end
      return Failure(FileReadError::SystemError, error);
    }
    if (got == 0) break;
    // A file that grew since it was measured, or a pipe, is held to the same limit.
    if (result.bytes.size() + got > maxBytes) return Failure(FileReadError::TooLarge);
    result.bytes.append(chunk.data(), got);
  }
  return result;
}

int OpenForReading(const std::string& path, std::string& reason) {
  const std::optional<std::wstring> name = LongPathOf(path);
  if (!name) {
    reason = SystemErrorText(ERROR_INVALID_NAME);
    return -1;
  }
  const HANDLE file = ::CreateFileW(name->c_str(), GENERIC_READ, kShareAll, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    reason = SystemErrorText(::GetLastError());
    return -1;
  }
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    reason = SystemErrorText(ERROR_TOO_MANY_OPEN_FILES);
    ::CloseHandle(file);
  }
  return fd;
}
