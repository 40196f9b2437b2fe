// SaveFolder::Native on Windows: the folder held open without delete sharing, so that it can be
// neither renamed nor removed while it is held, and its long path as resolved when it was opened.
#pragma once

#include <windows.h>

#include <string>

#include "platform/core/save_folder.h"

struct SaveFolder::Native {
  Native(HANDLE folder, std::wstring resolved) : handle(folder), path(std::move(resolved)) {}
  ~Native() { ::CloseHandle(handle); }
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  const HANDLE handle;
  const std::wstring path;  // "\\?\C:\...", without a closing backslash
};
