// FileSystemCalls on Windows: the calls of a file save whose failure the save must survive,
// behind one seam so that tests can make any of them fail.
#pragma once

#include <windows.h>

class FileSystemCalls {
public:
  virtual ~FileSystemCalls() = default;

  // Each does what WriteFile, FlushFileBuffers, ReplaceFileW (no backup, no flags) and
  // MoveFileExW do, and sets the last error as they do.
  virtual BOOL Write(HANDLE file, const void* data, DWORD size, DWORD* written);
  virtual BOOL Flush(HANDLE file);
  virtual BOOL Replace(const wchar_t* replaced, const wchar_t* replacement);
  virtual BOOL Move(const wchar_t* from, const wchar_t* to, DWORD flags);
};
