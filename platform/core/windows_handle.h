// WindowsHandle: a Win32 handle closed on every way out.
#pragma once

#include <windows.h>

// Owns one handle at a time, with INVALID_HANDLE_VALUE as the empty state; the destructor and
// Reset both go through Close, which empties the member so that a second Close does nothing.
class WindowsHandle {
public:
  explicit WindowsHandle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
  ~WindowsHandle() { Close(); }
  WindowsHandle(const WindowsHandle&) = delete;
  WindowsHandle& operator=(const WindowsHandle&) = delete;

  HANDLE get() const { return m_handle; }
  bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
  void Close() {
    if (valid()) ::CloseHandle(m_handle);
    m_handle = INVALID_HANDLE_VALUE;
  }
  void Reset(HANDLE handle) {
    Close();
    m_handle = handle;
  }

private:
  HANDLE m_handle;
};
