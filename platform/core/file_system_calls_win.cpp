// FileSystemCalls on Windows: the real calls.
#include "platform/core/file_system_calls_win.h"

// Passes each virtual call straight to Win32 and returns its BOOL, leaving GetLastError for the
// caller; WriteFile gets no OVERLAPPED, so `written` must not be null.
BOOL FileSystemCalls::Write(HANDLE file, const void* data, DWORD size, DWORD* written) {
  return ::WriteFile(file, data, size, written, nullptr);
}

BOOL FileSystemCalls::Flush(HANDLE file) { return ::FlushFileBuffers(file); }

BOOL FileSystemCalls::Replace(const wchar_t* replaced, const wchar_t* replacement) {
  return ::ReplaceFileW(replaced, replacement, nullptr, 0, nullptr, nullptr);
}

BOOL FileSystemCalls::Move(const wchar_t* from, const wchar_t* to, DWORD flags) {
  return ::MoveFileExW(from, to, flags);
}
