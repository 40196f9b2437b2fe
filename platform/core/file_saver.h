// FileSaver: puts new bytes into a named file as a careful desktop program saves: the system
// resolves the name once, and an existing file keeps its content and its properties unless the
// new bytes are safely in. One implementation per platform: POSIX calls with the name as bytes
// (file_saver.cpp), Windows' calls with the name as UTF-16 (file_saver_win.cpp).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class FileSystemCalls;

class FileSaver {
public:
  // Why a step failed, in the system's words or ours; nothing when it succeeded.
  using Failure = std::optional<std::string>;

  FileSaver();  // on the system's own calls
  // POSIX: on calls that tests can make fail.
  explicit FileSaver(FileSystemCalls& calls);
  ~FileSaver();  // discards a save not committed
  FileSaver(const FileSaver&) = delete;
  FileSaver& operator=(const FileSaver&) = delete;

  // Opens path for a new content, touching nothing yet. On POSIX a regular file whose every
  // property (owner, group, mode, links, ACL, attributes) a new file can carry is replaced by
  // renaming a finished copy over it; any other regular file is overwritten in place at Commit,
  // with its earlier content put back if that fails. The same file as standard output or error
  // is written through that descriptor, so that an appending redirection appends; devices and
  // pipes are written as they are. On Windows an existing file is replaced by a finished copy
  // with ReplaceFileW, which keeps its ACL, attributes, streams and creation time; a folder, a
  // read-only file, a device name, a file with more than one link and one another program holds
  // without sharing are refused. A missing file is created from a finished copy only, so that it
  // never shows under its name unfinished. Discards a save still open.
  Failure Open(const std::string& path);

  // Adds bytes to the new content. After a failure the save is discarded.
  Failure Write(std::string_view bytes);

  // Makes the new content the file's, synced to the disk; the save is closed afterwards either way.
  Failure Commit();

  // Drops the save: the file keeps what it had, and nothing is left beside it.
  void Discard();

  bool IsOpen() const;

private:
  class Impl;
  std::unique_ptr<Impl> m_impl;
};
