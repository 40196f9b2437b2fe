// FileSystemCalls: the POSIX system calls of a file save whose failure the save must survive,
// behind one seam so that tests can make any of them fail.
#pragma once

#include <sys/types.h>

#include <cstddef>

class FileSystemCalls {
public:
  virtual ~FileSystemCalls() = default;

  // Each does what the POSIX or Linux call of the same name does, and sets errno as it does.
  virtual ssize_t Write(int fd, const void* data, std::size_t size);
  virtual ssize_t PWrite(int fd, const void* data, std::size_t size, off_t offset);
  virtual int Ftruncate(int fd, off_t size);
  virtual int Fsync(int fd);
  virtual int RenameAt(int fromFolder, const char* from, int toFolder, const char* to);
  // renameat2 with RENAME_NOREPLACE: fails with EEXIST rather than replace `to`.
  virtual int RenameNoReplace(int fromFolder, const char* from, int toFolder, const char* to);
  virtual int LinkAt(int fromFolder, const char* from, int toFolder, const char* to, int flags);
  // An unnamed file in folder (O_TMPFILE), for writing; -1 where the file system has none.
  virtual int OpenUnnamed(int folder, mode_t mode);
  // openat creating a new file of that name (O_CREAT | O_EXCL), for writing.
  virtual int CreateAt(int folder, const char* name, mode_t mode);
};
