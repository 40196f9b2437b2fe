// FileIdentity on POSIX: the device and inode numbers.
#include "platform/core/file_identity.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/core/save_folder_native.h"

namespace {

// The casts are needed because the system's own types for both numbers vary, and braces refuse a
// narrowing conversion.
FileIdentity IdentityOfStat(const struct stat& info) {
  return {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return IdentityOfStat(info);
}

std::optional<FileIdentity> IdentityIn(const SaveFolder& folder, const std::string& name) {
  struct stat info {};
  // IsOpen is tested first, so the descriptor is used only while the folder is open. The flags of
  // 0 make fstatat follow a symlink, as stat does.
  if (!folder.IsOpen() || ::fstatat(folder.native().fd, name.c_str(), &info, 0) != 0) {
    return std::nullopt;
  }
  return IdentityOfStat(info);
}
