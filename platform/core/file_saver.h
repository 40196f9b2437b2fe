// FileSaver: puts new bytes into a named file as a careful desktop program saves, on POSIX calls
// with the name as bytes: the kernel resolves the name once, and an existing file keeps its
// content, owner, group, mode, links, ACL and attributes unless the new bytes are safely in.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/file_system_calls.h"

class FileSaver {
public:
  // Why a step failed, in the system's words or ours; nothing when it succeeded.
  using Failure = std::optional<std::string>;

  explicit FileSaver(FileSystemCalls& calls);
  ~FileSaver();  // discards a save not committed
  FileSaver(const FileSaver&) = delete;
  FileSaver& operator=(const FileSaver&) = delete;

  // Opens path for a new content, touching nothing yet. A regular file whose every property a
  // new file can carry is replaced by renaming a finished copy over it; any other regular file
  // is overwritten in place at Commit, with its earlier content put back if that fails. The
  // same file as standard output or error is written through that descriptor, so that an
  // appending redirection appends; devices and pipes are written as they are. A missing file is
  // created, and removed again if the save does not complete. Discards a save still open.
  Failure Open(const std::string& path);

  // Adds bytes to the new content. After a failure the save is discarded.
  Failure Write(std::string_view bytes);

  // Makes the new content the file's, synced to the disk; the save is closed afterwards either way.
  Failure Commit();

  // Drops the save: the file keeps what it had, and nothing is left beside it.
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
