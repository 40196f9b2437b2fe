// FileSaver on POSIX and Linux calls (openat, O_TMPFILE, linkat, renameat2, the xattr calls). ACL
// entries travel as the system.posix_acl_access attribute, so copying every attribute copies them.
#include "platform/core/file_saver.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/file_reader.h"
#include "platform/core/file_system_calls.h"
#include "platform/core/save_folder_native.h"
#include "platform/core/save_reasons.h"

namespace {

// The kernel applies its symlink protections, permissions, ELOOP and EISDIR to this open; it
// neither truncates nor waits for the reader of a pipe.
constexpr int kOpenExisting = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file
constexpr mode_t kPermissionBits = 07777;

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// The folder of a copy of the new content where none can be made beside the target: the
// user's own temporary folder, else the system's, whose sticky bit keeps a file its owner's.
std::string TemporaryFolder() {
  const char* given = std::getenv("TMPDIR");
  return given != nullptr && given[0] == '/' ? given : "/tmp";
}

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

// Why a name inside a report folder may not be written, as the name itself stands (not what
// a symlink leads to); nothing for a regular file of one link.
FileSaver::Failure RefusalInFolder(const struct stat& info) {
  if (S_ISLNK(info.st_mode)) return kSymlinkReason;
  if (S_ISDIR(info.st_mode)) return kFolderReason;
  if (!S_ISREG(info.st_mode)) return kNotRegularReason;
  if (info.st_nlink != 1) return kLinkedReason;
  return std::nullopt;
}

// A name that stays inside its folder: one component, not "." or "..".
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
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

// The file's real place, past any symlink, as the kernel knows it for this descriptor.
std::optional<std::string> RealPathOf(int fd) {
  char real[PATH_MAX + 1];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), real, sizeof real);
  if (length <= 0 || length >= static_cast<ssize_t>(sizeof real) || real[0] != '/') {
    return std::nullopt;
  }
  return std::string(real, static_cast<size_t>(length));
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

// The errors by which a file system says it has no unnamed files.
bool HasNoUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

struct FileSaver::State {
  enum class Mode {
    Closed,
    Replace,  // the bytes go to a temporary file in the target's folder, renamed over it
    InPlace,  // the bytes are held until Commit writes them over the target's old content
    Direct,   // the bytes go to the target (or standard output or error) as they come
    Create,   // the bytes go to a file not yet named (or by a temporary name), linked in at Commit
  };

  explicit State(FileSystemCalls* given) : calls(given ? *given : systemCalls) {}
  ~State() { Discard(); }

  Failure Open(const std::string& path);
  Failure OpenIn(int folderFd, const std::string& name);
  Failure Write(std::string_view bytes);
  Failure Commit();
  void Discard();

  Failure OpenExisting(const std::string& path);
  Failure OpenNameInFolder(const std::string& name);
  Failure Create(const std::string& name);
  Failure Adopt(int fd, const std::string& path);
  bool HoldFolder(const std::string& path);
  int NewTemporary(int inFolder, mode_t mode, std::string& fileName);
  Failure KeepCopy();
  int NewCopy();
  Failure WriteAll(int fd, std::string_view bytes);
  bool MakeTemporaryCopy();
  bool IsFirstOpened(const char* name) const;
  Failure Fail(const std::string& reason);
  Failure CommitReplace();
  Failure CommitInPlace();
  Failure CommitCreate();
  Failure LinkIn();
  Failure WriteAt(int fd, std::string_view bytes, off_t offset);
  Failure PutContent(std::string_view content);
  void CloseAll();

  FileSystemCalls systemCalls;
  FileSystemCalls& calls;  // systemCalls, or those given
  Mode mode = Mode::Closed;
  int target = -1;        // the file as the kernel opened it
  int writeTo = -1;       // Replace, Create: the new file; Direct: the target or descriptor 1 or 2
  int folder = -1;        // the target's folder, when the target is replaced or created
  std::string name;       // the target's name in folder
  std::string temporary;  // the temporary file's name in folder, while it exists
  dev_t device = 0;       // what target is (Create: the new file, once named), to recognise it
  ino_t inode = 0;        // under its name again
  std::string pending;    // InPlace: the new content
  int copyFolder = -1;    // InPlace: the folder of the new content's copy, while it exists
  std::string copyName;   // and its name there
  std::string copyPath;   // and its whole path, to be named when it is all that is left
};

FileSaver::Failure FileSaver::State::Open(const std::string& path) {
  Discard();
  if (path.find('\0') != std::string::npos) return ErrnoText(EINVAL);
  const int fd = ::open(path.c_str(), kOpenExisting);
  if (fd >= 0) return Adopt(fd, path);
  if (errno != ENOENT) return OpenFailureReason(path, errno);
  const auto [folderPath, fileName] = SplitPath(path);
  if (fileName.empty()) return ErrnoText(ENOENT);
  folder = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return ErrnoText(errno);
  struct stat link {};
  if (::fstatat(folder, fileName.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0) {
    CloseFd(folder);
    if (S_ISLNK(link.st_mode)) return kDanglingReason;
    // Made by someone else meanwhile: it is an existing file now.
    return OpenExisting(path);
  }
  return Create(fileName);
}

FileSaver::Failure FileSaver::State::OpenExisting(const std::string& path) {
  const int fd = ::open(path.c_str(), kOpenExisting);
  if (fd >= 0) return Adopt(fd, path);
  return OpenFailureReason(path, errno);
}

FileSaver::Failure FileSaver::State::OpenIn(int folderFd, const std::string& fileName) {
  Discard();
  if (!IsPlainName(fileName)) return ErrnoText(EINVAL);
  folder = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
  if (folder < 0) return ErrnoText(errno);
  return OpenNameInFolder(fileName);
}

// The name as it stands in the folder decides, before anything is opened: opening a device or
// a pipe can have effects of its own.
FileSaver::Failure FileSaver::State::OpenNameInFolder(const std::string& fileName) {
  struct stat info {};
  if (::fstatat(folder, fileName.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return Create(fileName);
    return Fail(ErrnoText(errno));
  }
  if (Failure refusal = RefusalInFolder(info)) return Fail(*refusal);
  const int fd = ::openat(folder, fileName.c_str(), kOpenExisting | O_NOFOLLOW);
  if (fd < 0) {
    const int error = errno;
    return Fail(error == ELOOP    ? kSymlinkReason
                : error == EISDIR ? kFolderReason
                                  : ErrnoText(error));
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !IsSame(opened, info) || RefusalInFolder(opened)) {
    ::close(fd);
    return Fail(kMovedReason);
  }
  name = fileName;
  return Adopt(fd, fileName);
}

FileSaver::Failure FileSaver::State::Create(const std::string& fileName) {
  name = fileName;
  // An unnamed file gets its name through /proc: where that is missing, a hidden name instead.
  const bool unnamed = ::access("/proc/self/fd", X_OK) == 0;
  writeTo = unnamed ? calls.OpenUnnamed(folder, kNewFileMode) : -1;
  if (writeTo < 0 && unnamed && !HasNoUnnamedFiles(errno)) return Fail(ErrnoText(errno));
  if (writeTo < 0) {
    // Named, but by a hidden name of its own, renamed only onto a name that is still free.
    writeTo = NewTemporary(folder, kNewFileMode, temporary);
    if (writeTo < 0) return Fail(ErrnoText(errno));
  }
  mode = Mode::Create;
  return std::nullopt;
}

FileSaver::Failure FileSaver::State::Adopt(int fd, const std::string& path) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return Fail(ErrnoText(error));
  }
  target = fd;
  device = info.st_dev;
  inode = info.st_ino;
  // The pipe has its reader: from here on a full pipe waits for it.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

  if (const int stream = StreamOf(info); stream >= 0) {
    writeTo = stream;
    mode = Mode::Direct;
  } else if (!S_ISREG(info.st_mode)) {
    writeTo = target;
    mode = Mode::Direct;
  } else if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    // Nobody may write it: read-only for every user, as it would be on Windows, root included.
    return Fail(kReadOnlyReason);
  } else if (info.st_nlink == 1 && info.st_uid == ::geteuid() && HoldFolder(path) &&
             MakeTemporaryCopy()) {
    mode = Mode::Replace;
  } else {
    mode = Mode::InPlace;
  }
  return std::nullopt;
}

bool FileSaver::State::HoldFolder(const std::string& path) {
  if (folder >= 0) return IsFirstOpened(name.c_str());  // opened inside its folder
  const auto [folderPath, fileName] = SplitPath(RealPathOf(target).value_or(path));
  folder = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  name = fileName;
  if (folder >= 0 && IsFirstOpened(name.c_str())) return true;
  CloseFd(folder);
  name.clear();
  return false;
}

// A new file of a name of its own in inFolder, named in fileName; -1 with errno when none could
// be made.
int FileSaver::State::NewTemporary(int inFolder, mode_t fileMode, std::string& fileName) {
  constexpr int kAttempts = 64;
  int fd = -1;
  for (int i = 0; i < kAttempts && fd < 0; ++i) {
    fileName = TemporaryName(i);
    fd = calls.CreateAt(inFolder, fileName.c_str(), fileMode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) fileName.clear();
  return fd;
}

bool FileSaver::State::MakeTemporaryCopy() {
  const int fd = NewTemporary(folder, 0600, temporary);
  if (fd < 0) return false;
  struct stat original {};
  if (::fstat(target, &original) != 0 || !CarryProperties(target, original, fd)) {
    ::close(fd);
    ::unlinkat(folder, temporary.c_str(), 0);
    temporary.clear();
    return false;
  }
  writeTo = fd;
  return true;
}

bool FileSaver::State::IsFirstOpened(const char* fileName) const {
  struct stat info {};
  return ::fstatat(folder, fileName, &info, AT_SYMLINK_NOFOLLOW) == 0 && info.st_dev == device &&
         info.st_ino == inode;
}

// Ends the save with reason, leaving everything as it was.
FileSaver::Failure FileSaver::State::Fail(const std::string& reason) {
  Discard();
  return reason;
}

FileSaver::Failure FileSaver::State::Write(std::string_view bytes) {
  if (mode == Mode::Closed) return ErrnoText(EBADF);
  if (mode == Mode::InPlace) {
    pending.append(bytes);
    return std::nullopt;
  }
  if (Failure failure = WriteAll(writeTo, bytes)) return Fail(*failure);
  return std::nullopt;
}

FileSaver::Failure FileSaver::State::WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = calls.Write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return ErrnoText(written < 0 ? errno : EIO);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return std::nullopt;
}

FileSaver::Failure FileSaver::State::Commit() {
  Failure failure;
  switch (mode) {
    case Mode::Closed:
      return ErrnoText(EBADF);
    case Mode::Replace:
      failure = CommitReplace();
      break;
    case Mode::InPlace:
      failure = CommitInPlace();
      break;
    case Mode::Create:
      failure = CommitCreate();
      break;
    case Mode::Direct:
      break;
  }
  Discard();
  return failure;
}

FileSaver::Failure FileSaver::State::CommitReplace() {
  // A late write error (a full disk under delayed allocation) shows only here.
  if (calls.Fsync(writeTo) != 0) return ErrnoText(errno);
  if (!IsFirstOpened(name.c_str())) return kMovedReason;
  if (calls.RenameAt(folder, temporary.c_str(), folder, name.c_str()) != 0) {
    return ErrnoText(errno);
  }
  temporary.clear();
  // The new file is in place; a folder that cannot be synced may still lose it in a crash.
  if (calls.Fsync(folder) != 0) return ErrnoText(errno);
  return std::nullopt;
}

FileSaver::Failure FileSaver::State::CommitCreate() {
  if (calls.Fsync(writeTo) != 0) return ErrnoText(errno);
  if (Failure failure = LinkIn()) return failure;
  struct stat created {};
  ::fstat(writeTo, &created);
  device = created.st_dev;
  inode = created.st_ino;
  if (calls.Fsync(folder) == 0) return std::nullopt;
  // A failed save leaves no file: the name, just made, is taken back while it is still ours.
  const int error = errno;
  if (IsFirstOpened(name.c_str())) ::unlinkat(folder, name.c_str(), 0);
  return ErrnoText(error);
}

// Gives the finished file its name, only while the name is free.
FileSaver::Failure FileSaver::State::LinkIn() {
  int result = 0;
  if (temporary.empty()) {
    const std::string self = "/proc/self/fd/" + std::to_string(writeTo);
    result = calls.LinkAt(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW);
  } else {
    result = calls.RenameNoReplace(folder, temporary.c_str(), folder, name.c_str());
    if (result == 0) temporary.clear();
  }
  if (result == 0) return std::nullopt;
  return errno == EEXIST ? kTakenReason : ErrnoText(errno);
}

FileSaver::Failure FileSaver::State::CommitInPlace() {
  // The earlier content, whole, before any of it is overwritten. The file is read through the
  // descriptor's own entry, not its name.
  const FileReadResult earlier = ReadWholeFile("/proc/self/fd/" + std::to_string(target),
                                               std::numeric_limits<std::size_t>::max());
  if (earlier.error != FileReadError::None) return earlier.reason;

  // The new content, whole and synced in a file of its own before the first byte of the target
  // is overwritten: a kill at any moment leaves the earlier file whole, or this copy whole, or
  // the new file whole.
  if (Failure failure = KeepCopy()) return failure;
  Failure failure = PutContent(pending);
  if (failure && PutContent(earlier.bytes)) {
    // Neither content is whole in the target: the copy is kept, and named.
    *failure += kNotPutBackReason + std::string(kCopyKeptReason) + copyPath;
    CloseFd(copyFolder);
  }
  return failure;
}

FileSaver::Failure FileSaver::State::KeepCopy() {
  const int fd = NewCopy();
  if (fd < 0) return ErrnoText(errno);
  Failure failure = WriteAll(fd, pending);
  if (!failure && calls.Fsync(fd) != 0) failure = ErrnoText(errno);
  ::close(fd);
  return failure;
}

// A new file for the copy: beside the target where its folder takes one, else in the temporary
// folder; -1 with errno when neither does.
int FileSaver::State::NewCopy() {
  const std::optional<std::string> real = RealPathOf(target);
  const std::string besideTarget = real ? SplitPath(*real).first : std::string();
  for (const std::string& place : {besideTarget, TemporaryFolder()}) {
    if (place.empty()) continue;
    copyFolder = ::open(place.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int fd = copyFolder >= 0 ? NewTemporary(copyFolder, 0600, copyName) : -1;
    if (fd >= 0) {
      copyPath = (place == "/" ? "" : place) + "/" + copyName;
      return fd;
    }
    const int error = errno;
    CloseFd(copyFolder);
    errno = error;
  }
  return -1;
}

FileSaver::Failure FileSaver::State::WriteAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t written = calls.PWrite(fd, bytes.data(), bytes.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return ErrnoText(written < 0 ? errno : EIO);
    bytes.remove_prefix(static_cast<size_t>(written));
    offset += written;
  }
  return std::nullopt;
}

// Makes content the target's whole content, synced to the disk.
FileSaver::Failure FileSaver::State::PutContent(std::string_view content) {
  if (Failure failure = WriteAt(target, content, 0)) return failure;
  if (calls.Ftruncate(target, static_cast<off_t>(content.size())) != 0 ||
      calls.Fsync(target) != 0) {
    return ErrnoText(errno);
  }
  return std::nullopt;
}

void FileSaver::State::Discard() {
  if (folder >= 0 && !temporary.empty()) ::unlinkat(folder, temporary.c_str(), 0);
  if (copyFolder >= 0 && !copyName.empty()) ::unlinkat(copyFolder, copyName.c_str(), 0);
  CloseAll();
}

void FileSaver::State::CloseAll() {
  if (writeTo != target && writeTo > STDERR_FILENO) ::close(writeTo);
  writeTo = -1;
  CloseFd(target);
  CloseFd(folder);
  CloseFd(copyFolder);
  mode = Mode::Closed;
  name.clear();
  temporary.clear();
  pending.clear();
  copyName.clear();
  copyPath.clear();
}

FileSaver::FileSaver() : m_state(std::make_unique<State>(nullptr)) {}

FileSaver::FileSaver(FileSystemCalls& calls) : m_state(std::make_unique<State>(&calls)) {}

FileSaver::~FileSaver() = default;

FileSaver::Failure FileSaver::Open(const std::string& path) { return m_state->Open(path); }

FileSaver::Failure FileSaver::OpenIn(const SaveFolder& folder, const std::string& name) {
  if (!folder.IsOpen()) return ErrnoText(EBADF);
  return m_state->OpenIn(folder.native().fd, name);
}

FileSaver::Failure FileSaver::Write(std::string_view bytes) { return m_state->Write(bytes); }

FileSaver::Failure FileSaver::Commit() { return m_state->Commit(); }

void FileSaver::Discard() { m_state->Discard(); }

bool FileSaver::IsOpen() const { return m_state->mode != State::Mode::Closed; }
