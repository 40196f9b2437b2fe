// FileSystemCalls: the real system calls.
#include "platform/core/file_system_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

// Forwards each step of a file save straight to one system call and hands back its result, with
// errno left as the kernel set it. Nothing is retried or looped here, so a short write or an EINTR
// reaches the caller as it is.
ssize_t FileSystemCalls::Write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

ssize_t FileSystemCalls::PWrite(int fd, const void* data, std::size_t size, off_t offset) {
  return ::pwrite(fd, data, size, offset);
}

int FileSystemCalls::Ftruncate(int fd, off_t size) { return ::ftruncate(fd, size); }

int FileSystemCalls::Fsync(int fd) { return ::fsync(fd); }

int FileSystemCalls::RenameAt(int fromFolder, const char* from, int toFolder, const char* to) {
  return ::renameat(fromFolder, from, toFolder, to);
}

int FileSystemCalls::RenameNoReplace(int fromFolder, const char* from, int toFolder,
                                     const char* to) {
  return ::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE);
}

int FileSystemCalls::LinkAt(int fromFolder, const char* from, int toFolder, const char* to,
                            int flags) {
  return ::linkat(fromFolder, from, toFolder, to, flags);
}

int FileSystemCalls::OpenUnnamed(int folder, mode_t mode) {
  // Without O_EXCL the unnamed file may still be given a name later through linkat; until then it
  // vanishes when its last descriptor closes.
  return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

int FileSystemCalls::CreateAt(int folder, const char* name, mode_t mode) {
  // O_EXCL makes an existing name fail with EEXIST, even a dangling symlink.
  return ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
}
