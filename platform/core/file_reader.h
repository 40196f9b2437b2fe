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
  TooLarge,     // more than the limit, found before or while reading
  SystemError,  // the system refused: reason holds its text
};

struct FileReadResult {
  FileReadError error = FileReadError::None;
  std::string bytes;   // the whole file when error is None, else empty
  std::string reason;  // the system's reason (strerror) for SystemError
};

// Reads the file at path whole, up to maxBytes. A pipe or device is read until its end; one
// without a writer reads as empty rather than waiting.
FileReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes = kMaxReadBytes);
