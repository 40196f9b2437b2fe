// FileSaver: puts new bytes into a named file as a careful desktop program saves, with the name
// as bytes: the system resolves the name once, and an existing file keeps its content, owner,
// group, mode, links, ACL and attributes unless the new bytes are safely in. A new file appears
// under its name only whole. On POSIX calls (file_saver.cpp); on Windows' (file_saver_win.cpp),
// where an existing file is replaced by ReplaceFileW, keeping its ACL, attributes, streams and
// creation time, and a folder, a read-only file, a device name, a file of several links and one
// another program holds without sharing are refused.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class FileSystemCalls;  // the platform's calls that a save must survive the failure of
class SaveFolder;

class FileSaver {
public:
  // Why a step failed, in the system's words or ours; nothing when it succeeded.
  using Failure = std::optional<std::string>;

  FileSaver();  // with the system's own calls
  explicit FileSaver(FileSystemCalls& calls);
  ~FileSaver();  // discards a save not committed
  FileSaver(const FileSaver&) = delete;
  FileSaver& operator=(const FileSaver&) = delete;

  // Opens path for a new content, touching nothing yet. A regular file whose every property a
  // new file can carry is replaced by renaming a finished copy over it; any other regular file
  // is overwritten in place at Commit, once a synced copy of the new content stands in a file of
  // its own (beside it, or in the temporary folder where its folder takes none), so that a kill
  // at any moment leaves a whole content; the earlier one is put back if the overwrite fails. The
  // same file as standard output or error is written through that descriptor, so that an
  // appending redirection appends; devices and pipes are written as they are. A missing file is
  // written unnamed and given its name at Commit, so that no reader ever sees it empty or
  // partial and a save that does not complete leaves nothing. Discards a save still open.
  Failure Open(const std::string& path);

  // Opens the file `name` (one name, no folder) inside folder. Nothing outside the folder is
  // ever written: a name that is a symlink, a device, a pipe, a socket, a folder or a file with
  // more than one link is refused, touching nothing; a regular file is replaced or written in
  // place as Open does, and a missing one created as Open does.
  Failure OpenIn(const SaveFolder& folder, const std::string& name);

  // Adds bytes to the new content. After a failure the save is discarded.
  Failure Write(std::string_view bytes);

  // Makes the new content the file's, synced to the disk; the save is closed afterwards either way.
  Failure Commit();

  // Drops the save: the file keeps what it had, and nothing is left beside it.
  void Discard();

  bool IsOpen() const;

private:
  struct State;  // the platform's: what the save holds open and how it will end
  std::unique_ptr<State> m_state;
};
