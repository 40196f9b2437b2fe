// FileSaver on POSIX and Linux calls (openat, renameat, the xattr calls). ACL entries travel as
// the system.posix_acl_access attribute, so copying every attribute copies them.
#include "platform/core/file_saver.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/file_reader.h"
#include "platform/core/file_system_calls.h"

namespace {

// The kernel applies its symlink protections, permissions, ELOOP and EISDIR to this open; it
// neither truncates nor waits for the reader of a pipe.
constexpr int kOpenExisting = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr int kCreateNew = O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC;
constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file
constexpr mode_t kPermissionBits = 07777;

constexpr const char* kFolderReason = "这是一个文件夹";
constexpr const char* kReadOnlyReason = "文件是只读的";
constexpr const char* kNoReaderReason = "管道没有读取者";
constexpr const char* kDanglingReason = "符号链接指向的文件不存在";
constexpr const char* kMovedReason = "文件在保存期间被移动或替换";
constexpr const char* kNotPutBackReason = "；原来的内容未能恢复";

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// The folder and the name of path, as given: "." for a bare name.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

bool IsSame(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Standard output or error when fd is the same file as one of them, else -1.
int StreamOf(const struct stat& target) {
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat info {};
    if (::fstat(stream, &info) == 0 && IsSame(info, target)) return stream;
  }
  return -1;
}

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// The reason an open of an existing name failed. The second look at the name only picks the
// words: nothing is done with what it finds.
std::string OpenFailureReason(const std::string& path, int error) {
  struct stat info {};
  if (error == EISDIR) return kFolderReason;
  if (error == ENXIO && ::stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode)) {
    return kNoReaderReason;
  }
  return ErrnoText(error);
}

// The names of fd's extended attributes; nothing when they cannot be read.
std::optional<std::vector<std::string>> AttributeNames(int fd) {
  const ssize_t size = ::flistxattr(fd, nullptr, 0);
  if (size < 0 && (errno == ENOTSUP)) return std::vector<std::string>{};
  if (size < 0) return std::nullopt;
  std::string list(static_cast<size_t>(size), '\0');
  const ssize_t read = ::flistxattr(fd, list.data(), list.size());
  if (read < 0) return std::nullopt;
  std::vector<std::string> names;
  for (size_t start = 0; start < static_cast<size_t>(read);) {
    const size_t end = list.find('\0', start);
    names.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// Gives to every extended attribute of from, and only those (the ACL among them); false when
// any cannot be carried.
bool CopyAttributes(int from, int to) {
  const std::optional<std::vector<std::string>> names = AttributeNames(from);
  const std::optional<std::vector<std::string>> present = AttributeNames(to);
  if (!names || !present) return false;
  for (const std::string& name : *present) {
    bool kept = false;
    for (const std::string& wanted : *names) kept = kept || wanted == name;
    if (!kept && ::fremovexattr(to, name.c_str()) != 0) return false;
  }
  for (const std::string& name : *names) {
    const ssize_t size = ::fgetxattr(from, name.c_str(), nullptr, 0);
    if (size < 0) return false;
    std::string value(static_cast<size_t>(size), '\0');
    const ssize_t read = ::fgetxattr(from, name.c_str(), value.data(), value.size());
    if (read < 0 || ::fsetxattr(to, name.c_str(), value.data(), read, 0) != 0) return false;
  }
  return true;
}

// Gives to the group, mode and attributes of from; false when the result differs from it.
bool CarryProperties(int from, const struct stat& original, int to) {
  if (::fchown(to, static_cast<uid_t>(-1), original.st_gid) != 0) return false;
  if (::fchmod(to, original.st_mode & kPermissionBits) != 0) return false;
  if (!CopyAttributes(from, to)) return false;
  struct stat result {};
  return ::fstat(to, &result) == 0 && result.st_mode == original.st_mode &&
         result.st_gid == original.st_gid;
}

// A short name, so that a temporary beside a name of the longest length still fits.
// Without the kernel's randomness, the clock and the attempt still make successive tries differ.
std::string TemporaryName(int attempt) {
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[6] = {};
  if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
    const auto seed = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count() + attempt);
    for (std::size_t i = 0; i < sizeof random; ++i)
      random[i] = static_cast<unsigned char>(seed >> (7 * i));
  }
  std::string name = ".tv";
  for (const unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
  return name;
}

}  // namespace

class FileSaver::Impl {
public:
  Impl() : m_calls(m_ownCalls) {}
  explicit Impl(FileSystemCalls& calls) : m_calls(calls) {}
  ~Impl() { Discard(); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  Failure Open(const std::string& path);
  Failure Write(std::string_view bytes);
  Failure Commit();
  void Discard();
  bool IsOpen() const { return m_mode != Mode::Closed; }

private:
  enum class Mode {
    Closed,
    Replace,  // the bytes go to a temporary file in the target's folder, renamed over it
    InPlace,  // the bytes are held until Commit writes them over the target's old content
    Direct,   // the bytes go to the target (or standard output or error) as they come
  };

  Failure OpenExisting(const std::string& path, bool mayCreate);
  Failure Create(const std::string& path);
  Failure Adopt(int fd, const std::string& path);
  void ChooseRegularMode(const std::string& path);
  bool HoldFolder(const std::string& path);
  bool MakeTemporaryCopy();
  bool IsFirstOpened(const char* name) const;
  void RemoveIfFirstOpened(const char* name);
  Failure CommitReplace();
  Failure CommitInPlace();
  Failure WriteAt(int fd, std::string_view bytes, off_t offset);
  Failure PutContent(std::string_view content);
  void CloseAll();

  FileSystemCalls m_ownCalls;  // the real calls, when no others were given
  FileSystemCalls& m_calls;
  Mode m_mode = Mode::Closed;
  int m_target = -1;        // the file as the kernel opened it
  int m_writeTo = -1;       // Replace: the temporary file; Direct: the target or descriptor 1 or 2
  int m_folder = -1;        // the target's folder, when the target is replaced or was created
  std::string m_name;       // the target's name in m_folder
  std::string m_temporary;  // the temporary file's name in m_folder, while it exists
  bool m_created = false;   // the target did not exist before this save
  dev_t m_device = 0;       // what m_target is, to recognise it under its name again
  ino_t m_inode = 0;
  std::string m_pending;  // InPlace: the new content
};

FileSaver::FileSaver() : m_impl(std::make_unique<Impl>()) {}
FileSaver::FileSaver(FileSystemCalls& calls) : m_impl(std::make_unique<Impl>(calls)) {}
FileSaver::~FileSaver() = default;
FileSaver::Failure FileSaver::Open(const std::string& path) { return m_impl->Open(path); }
FileSaver::Failure FileSaver::Write(std::string_view bytes) { return m_impl->Write(bytes); }
FileSaver::Failure FileSaver::Commit() { return m_impl->Commit(); }
void FileSaver::Discard() { m_impl->Discard(); }
bool FileSaver::IsOpen() const { return m_impl->IsOpen(); }

FileSaver::Failure FileSaver::Impl::Open(const std::string& path) {
  Discard();
  if (path.find('\0') != std::string::npos) return ErrnoText(EINVAL);
  return OpenExisting(path, true);
}

FileSaver::Failure FileSaver::Impl::OpenExisting(const std::string& path, bool mayCreate) {
  const int fd = ::open(path.c_str(), kOpenExisting);
  if (fd >= 0) return Adopt(fd, path);
  if (errno == ENOENT && mayCreate) return Create(path);
  return OpenFailureReason(path, errno);
}

FileSaver::Failure FileSaver::Impl::Create(const std::string& path) {
  const auto [folderPath, name] = SplitPath(path);
  if (name.empty()) return ErrnoText(ENOENT);
  m_folder = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_folder < 0) return ErrnoText(errno);
  const int fd = ::openat(m_folder, name.c_str(), kCreateNew, kNewFileMode);
  if (fd < 0) {
    const int error = errno;
    struct stat link {};
    const bool dangling = error == EEXIST &&
                          ::fstatat(m_folder, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISLNK(link.st_mode);
    CloseFd(m_folder);
    if (dangling) return kDanglingReason;
    // Made by someone else meanwhile: it is an existing file now.
    if (error == EEXIST) return OpenExisting(path, false);
    return ErrnoText(error);
  }
  m_name = name;
  m_created = true;
  return Adopt(fd, path);
}

FileSaver::Failure FileSaver::Impl::Adopt(int fd, const std::string& path) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    Discard();
    return ErrnoText(error);
  }
  m_target = fd;
  m_device = info.st_dev;
  m_inode = info.st_ino;
  // The pipe has its reader: from here on a full pipe waits for it.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

  if (const int stream = StreamOf(info); stream >= 0) {
    m_writeTo = stream;
    m_mode = Mode::Direct;
  } else if (!S_ISREG(info.st_mode)) {
    m_writeTo = m_target;
    m_mode = Mode::Direct;
  } else if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    // Nobody may write it: read-only for every user, as it would be on Windows, root included.
    Discard();
    return kReadOnlyReason;
  } else if (info.st_nlink == 1 && info.st_uid == ::geteuid() && HoldFolder(path) &&
             MakeTemporaryCopy()) {
    m_mode = Mode::Replace;
  } else {
    m_mode = Mode::InPlace;
  }
  return std::nullopt;
}

bool FileSaver::Impl::HoldFolder(const std::string& path) {
  if (m_folder >= 0) return true;  // created here: the folder is held already
  // The file's real place, past any symlink, as the kernel knows it for this descriptor.
  char real[PATH_MAX + 1];
  const std::string link = "/proc/self/fd/" + std::to_string(m_target);
  const ssize_t length = ::readlink(link.c_str(), real, sizeof real);
  const bool known = length > 0 && length < static_cast<ssize_t>(sizeof real) && real[0] == '/';
  const auto [folderPath, name] = SplitPath(known ? std::string(real, length) : path);
  m_folder = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  m_name = name;
  if (m_folder >= 0 && IsFirstOpened(m_name.c_str())) return true;
  CloseFd(m_folder);
  m_name.clear();
  return false;
}

bool FileSaver::Impl::MakeTemporaryCopy() {
  constexpr int kAttempts = 64;
  int fd = -1;
  std::string name;
  for (int i = 0; i < kAttempts && fd < 0; ++i) {
    name = TemporaryName(i);
    fd = ::openat(m_folder, name.c_str(), kCreateNew, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return false;
  struct stat original {};
  if (::fstat(m_target, &original) != 0 || !CarryProperties(m_target, original, fd)) {
    ::close(fd);
    ::unlinkat(m_folder, name.c_str(), 0);
    return false;
  }
  m_writeTo = fd;
  m_temporary = name;
  return true;
}

bool FileSaver::Impl::IsFirstOpened(const char* name) const {
  struct stat info {};
  return ::fstatat(m_folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && info.st_dev == m_device &&
         info.st_ino == m_inode;
}

void FileSaver::Impl::RemoveIfFirstOpened(const char* name) {
  if (IsFirstOpened(name)) ::unlinkat(m_folder, name, 0);
}

FileSaver::Failure FileSaver::Impl::Write(std::string_view bytes) {
  if (m_mode == Mode::Closed) return ErrnoText(EBADF);
  if (m_mode == Mode::InPlace) {
    m_pending.append(bytes);
    return std::nullopt;
  }
  while (!bytes.empty()) {
    const ssize_t written = m_calls.Write(m_writeTo, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const int error = written < 0 ? errno : EIO;
      Discard();
      return ErrnoText(error);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return std::nullopt;
}

FileSaver::Failure FileSaver::Impl::Commit() {
  Failure failure;
  switch (m_mode) {
    case Mode::Closed:
      return ErrnoText(EBADF);
    case Mode::Replace:
      failure = CommitReplace();
      break;
    case Mode::InPlace:
      failure = CommitInPlace();
      break;
    case Mode::Direct:
      break;
  }
  if (!failure) m_created = false;  // complete: it stays
  Discard();
  return failure;
}

FileSaver::Failure FileSaver::Impl::CommitReplace() {
  // A late write error (a full disk under delayed allocation) shows only here.
  if (m_calls.Fsync(m_writeTo) != 0) return ErrnoText(errno);
  if (!IsFirstOpened(m_name.c_str())) return kMovedReason;
  if (m_calls.RenameAt(m_folder, m_temporary.c_str(), m_folder, m_name.c_str()) != 0) {
    return ErrnoText(errno);
  }
  m_temporary.clear();
  m_created = false;
  // The new file is in place; a folder that cannot be synced may still lose it in a crash.
  if (m_calls.Fsync(m_folder) != 0) return ErrnoText(errno);
  return std::nullopt;
}

FileSaver::Failure FileSaver::Impl::CommitInPlace() {
  // The earlier content, whole, before any of it is overwritten. The file is read through the
  // descriptor's own entry, not its name.
  const FileReadResult earlier = ReadWholeFile("/proc/self/fd/" + std::to_string(m_target),
                                               std::numeric_limits<std::size_t>::max());
  if (earlier.error != FileReadError::None) return earlier.reason;

  Failure failure = PutContent(m_pending);
  if (failure && PutContent(earlier.bytes)) *failure += kNotPutBackReason;
  return failure;
}

FileSaver::Failure FileSaver::Impl::WriteAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t written = m_calls.PWrite(fd, bytes.data(), bytes.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return ErrnoText(written < 0 ? errno : EIO);
    bytes.remove_prefix(static_cast<size_t>(written));
    offset += written;
  }
  return std::nullopt;
}

// Makes content the target's whole content, synced to the disk.
FileSaver::Failure FileSaver::Impl::PutContent(std::string_view content) {
  if (Failure failure = WriteAt(m_target, content, 0)) return failure;
  if (m_calls.Ftruncate(m_target, static_cast<off_t>(content.size())) != 0 ||
      m_calls.Fsync(m_target) != 0) {
    return ErrnoText(errno);
  }
  return std::nullopt;
}

void FileSaver::Impl::Discard() {
  if (m_folder >= 0 && !m_temporary.empty()) ::unlinkat(m_folder, m_temporary.c_str(), 0);
  if (m_folder >= 0 && m_created) RemoveIfFirstOpened(m_name.c_str());
  CloseAll();
}

void FileSaver::Impl::CloseAll() {
  if (m_writeTo != m_target && m_writeTo > STDERR_FILENO) ::close(m_writeTo);
  m_writeTo = -1;
  CloseFd(m_target);
  CloseFd(m_folder);
  m_mode = Mode::Closed;
  m_name.clear();
  m_temporary.clear();
  m_created = false;
  m_pending.clear();
}
