// ReadWholeFile: the bytes of a file that is to be shown, or that a save in place may have to put
// back, read through POSIX calls by its name as bytes.
#pragma once

#include <cstddef>
#include <string>

// The largest file ReadWholeFile takes: 16 MiB.
inline constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;

enum class FileReadError {
  None,
  IsFolder,
  NotRegular,   // a pipe, a socket or a device: refused before anything is read
  TooLarge,     // more than the limit, found before or while reading
  SystemError,  // the system refused: reason holds its text
};

struct FileReadResult {
  FileReadError error = FileReadError::None;
  std::string bytes;   // the whole file when error is None, else empty
  std::string reason;  // the system's reason (strerror) for SystemError
};

// Reads the regular file at path whole, up to maxBytes. Anything else is refused before it is
// read, and without waiting: a pipe or a device could keep the reader waiting for ever.
FileReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes = kMaxReadBytes);
