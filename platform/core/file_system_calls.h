// FileSystemCalls: the system calls of a file save whose failure the save must survive, behind
// one seam so that tests can make any of them fail.
#pragma once

#include <sys/types.h>

#include <cstddef>

class FileSystemCalls {
public:
  virtual ~FileSystemCalls() = default;

  // Each does what the POSIX call of the same name does, and sets errno as it does.
  virtual ssize_t Write(int fd, const void* data, std::size_t size);
  virtual ssize_t PWrite(int fd, const void* data, std::size_t size, off_t offset);
  virtual int Ftruncate(int fd, off_t size);
  virtual int Fsync(int fd);
  virtual int RenameAt(int fromFolder, const char* from, int toFolder, const char* to);
};
