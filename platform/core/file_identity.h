// FileIdentity: what a file is apart from its names, the same under each of its names and links,
// so that an output is never taken for another file than the input it would replace.
#pragma once

#include <optional>
#include <string>

class SaveFolder;

struct FileIdentity {
  unsigned long long volume = 0;  // the device, or the volume's serial number
  unsigned long long file = 0;    // the inode, or the file index
  bool operator==(const FileIdentity&) const = default;
};

// The file at path (bytes on POSIX, UTF-8 on Windows), a symlink followed; nothing when there is
// none or it cannot be looked at.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// The file `name` inside folder, as IdentityOf.
std::optional<FileIdentity> IdentityIn(const SaveFolder& folder, const std::string& name);
