// RecoveryFile: the copy of an unsaved project kept in the user's data folder, so that a crash
// or a kill loses nothing; offered at the next start, removed on a clean close.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "project/project.h"

// Each session keeps a copy of its own, "recovery-<id>.tavo" in the folder, with the path of the
// project's own file beside it ("recovery-<id>.path": bytes, empty for a project never saved, so
// that a recovered project is saved where it came from) and a lock file that says the session
// still runs. Sessions running side by side never touch each other's copies; a copy whose lock
// is free was left by a session that ended without removing it, and is offered.
// Beside each copy, "recovery-<id>.generation" holds the number of the change the copy carries:
// removed before each write and written after it, so that a copy whose later changes could not
// be written is never taken for the last state. A copy that does not read (too large, of a newer
// tavo, damaged) is never removed: it is moved aside as "unreadable-recovery-<id>.tavo", and
// stays until the user deletes it.
class RecoveryFile {
public:
  // Why a step failed, in the system's words or ours; nothing when it succeeded.
  using Failure = std::optional<std::string>;

  struct Copy {
    Project project;
    std::string path;
    bool current = false;  // it carries the last change its session made
  };
  // A copy set aside because it does not read.
  struct Unreadable {
    std::string path;    // bytes
    std::string reason;  // the reader's message
  };

  // In folder (bytes); DefaultFolder() is the user's data folder.
  explicit RecoveryFile(std::string folder);
  ~RecoveryFile();
  RecoveryFile(const RecoveryFile&) = delete;
  RecoveryFile& operator=(const RecoveryFile&) = delete;
  static std::string DefaultFolder();

  // This session's copy, and the folder of the copies.
  const std::string& Path() const { return m_path; }
  const std::string& Folder() const { return m_folder; }

  // Writes the project and its path, each whole or not at all, making the folder where needed,
  // as the next change of this session.
  Failure Write(const Project& project, const std::string& projectPath);
  // The newest copy left by a session that has ended, when one reads as a project; held for
  // this session until it is taken or given up. Copies that do not read are set aside.
  std::optional<Copy> Read();
  // The copies set aside, now and at earlier starts, until the user deletes them.
  std::vector<Unreadable> UnreadableCopies() const;
  // Deletes a copy UnreadableCopies gave, with its path: the user said so.
  void DeleteUnreadable(const std::string& path);
  // The copy Read gave becomes this session's own: later writes replace it.
  void Take();
  // Removes the copy Read gave: the user gave it up.
  void Discard();
  // Removes this session's own copy, where it wrote or took one.
  void Release();

private:
  // Makes id this session's, with its lock held.
  void Own(const std::string& id, std::unique_ptr<QLockFile> lock);
  std::string FileOf(const std::string& id, const char* suffix) const;
  void RemoveCopy(const std::string& id) const;
  void SetAside(const std::string& id) const;
  Failure WriteGeneration() const;
  bool IsCurrent(const std::string& id) const;

  std::string m_folder;
  std::string m_id;                   // this session's copy
  std::string m_path;                 // its project file
  std::unique_ptr<QLockFile> m_lock;  // held from the first write on
  bool m_held = false;                // a copy of this session's is there
  long long m_generation = 0;         // the changes written, or tried
  std::string m_offered;              // the copy Read gave, with its lock held
  std::unique_ptr<QLockFile> m_offeredLock;
};
