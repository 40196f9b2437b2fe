// ReadWholeFile and the other reading opens on Windows' calls, the name as UTF-16 in its long
// form.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/core/file_reader.h"
#include "platform/core/windows_handle.h"
#include "platform/core/windows_names.h"

namespace {

// The most one ReadFile call asks for, 65536 bytes, typed as the DWORD that call takes.
constexpr DWORD kChunkBytes = DWORD{64} << 10;
// Without all three, the open would fail while another program holds the file open for writing or
// deletion.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// systemError counts only with SystemError. Each failure is a fresh result, so bytes already read
// are dropped and bytes stays empty.
FileReadResult Failure(FileReadError error, DWORD systemError = 0) {
  FileReadResult result;
  result.error = error;
  if (error == FileReadError::SystemError) result.reason = SystemErrorText(systemError);
  return result;
}

}  // namespace

FileReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  const std::optional<std::wstring> name = LongPathOf(path);
  if (!name) return Failure(FileReadError::SystemError, ERROR_INVALID_NAME);
  // The name is judged before it is opened: a device (CON) or a pipe could keep the reader
  // waiting for ever. What was opened is judged again.
  if (IsDevicePath(*name)) return Failure(FileReadError::NotRegular);
  const DWORD attributes = ::GetFileAttributesW(name->c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
    return Failure(FileReadError::SystemError, ::GetLastError());
  // Must come before the open: CreateFileW without backup semantics refuses a folder, which would
  // then be reported as SystemError.
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return Failure(FileReadError::IsFolder);
  const WindowsHandle file(::CreateFileW(name->c_str(), GENERIC_READ, kShareAll, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid())
    return Failure(FileReadError::SystemError, ::GetLastError());
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) return Failure(FileReadError::NotRegular);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file.get(), &info))
    return Failure(FileReadError::SystemError, ::GetLastError());
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return Failure(FileReadError::IsFolder);
  // Widened before the shift, since a 32-bit value cannot be shifted by 32: high 1 and low 5 give
  // 4294967301.
  const unsigned long long size =
      (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  // A file of exactly maxBytes passes. Checking first also bounds the reserve below and keeps its
  // cast to size_t lossless.
  if (size > maxBytes) return Failure(FileReadError::TooLarge);

  FileReadResult result;
  result.bytes.reserve(static_cast<std::size_t>(size));
  std::string chunk(kChunkBytes, '\0');
  // The measured size is only a hint: reading goes on until a successful read of zero bytes, the
  // end of the file, so one that shrank simply yields less.
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(file.get(), chunk.data(), kChunkBytes, &got, nullptr))
      return Failure(FileReadError::SystemError, ::GetLastError());
    if (got == 0) break;
    // A file that grew since it was measured is held to the same limit.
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
  // Null security attributes keep child processes from inheriting the handle. It is held raw
  // because the descriptor is to own it.
  const HANDLE file = ::CreateFileW(name->c_str(), GENERIC_READ, kShareAll, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    reason = SystemErrorText(::GetLastError());
    return -1;
  }
  // On success, closing the descriptor closes the handle too. Binary mode keeps CR LF pairs and
  // Ctrl-Z bytes as they are.
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    // _open_osfhandle reports through errno, not GetLastError, so the reason is fixed here. The
    // handle is still ours to close, and fd is returned as -1.
    reason = SystemErrorText(ERROR_TOO_MANY_OPEN_FILES);
    ::CloseHandle(file);
  }
  return fd;
}
