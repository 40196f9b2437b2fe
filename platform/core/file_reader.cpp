// ReadWholeFile and the other reading opens on POSIX calls, so that the name reaches the kernel
// as the bytes it is.
#include "platform/core/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t kChunkBytes = std::size_t{64} << 10;

FileReadResult Failure(FileReadError error, int systemError = 0) {
  FileReadResult result;
  result.error = error;
  if (error == FileReadError::SystemError) result.reason = std::strerror(systemError);
  return result;
}

// Closes the descriptor on every way out.
class Descriptor {
public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return m_fd; }

private:
  int m_fd;
};

// Why a file of this kind is not read; None for a regular file.
FileReadError KindRefusal(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return FileReadError::IsFolder;
  if (!S_ISREG(info.st_mode)) return FileReadError::NotRegular;
  return FileReadError::None;
}

}  // namespace

FileReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  // The name is judged before it is opened, as opening a device can have effects of its own;
  // the open itself does not wait (a pipe without a writer), and what it opened is judged again.
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) return Failure(FileReadError::SystemError, errno);
  if (const FileReadError refusal = KindRefusal(named); refusal != FileReadError::None)
    return Failure(refusal);
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) return Failure(FileReadError::SystemError, errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return Failure(FileReadError::SystemError, errno);
  if (const FileReadError refusal = KindRefusal(info); refusal != FileReadError::None)
    return Failure(refusal);
  if (static_cast<std::size_t>(info.st_size) > maxBytes) return Failure(FileReadError::TooLarge);

  FileReadResult result;
  result.bytes.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[kChunkBytes];
  for (;;) {
    const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failure(FileReadError::SystemError, errno);
    if (got == 0) break;
    // A file that grew since fstat is held to the same limit.
    if (result.bytes.size() + static_cast<std::size_t>(got) > maxBytes)
      return Failure(FileReadError::TooLarge);
    result.bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return result;
}

int OpenForReading(const std::string& path, std::string& reason) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) reason = std::strerror(errno);
  return fd;
}
