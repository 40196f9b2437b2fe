// ReadWholeFile: the bytes of a file that is to be shown, or that a save in place may have to put
// back, read by its name as the system takes it (bytes on POSIX, UTF-16 on Windows); and the
// other ways tavo-calc opens a name for reading.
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

// A C library descriptor (for read, fstat, lseek and close) of the file at path, open for
// reading and not inherited by child processes; -1 with the system's reason when it cannot be
// opened.
int OpenForReading(const std::string& path, std::string& reason);
