// RecoveryFile: the copy of an unsaved project kept in the user's data folder, so that a crash
// or a kill loses nothing; offered at the next start, removed on a clean close.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "project/project.h"

// Each session keeps a copy of its own, "recovery-<id>.tavo" in the folder, with the path of the
// project's own file beside it ("recovery-<id>.path": bytes, empty for a project never saved, so
// that a recovered project is saved where it came from) and a lock file that says the session
// still runs. Sessions running side by side never touch each other's copies; a copy whose lock
// is free was left by a session that ended without removing it, and is offered.
class RecoveryFile {
public:
  struct Copy {
    Project project;
    std::string path;
  };

  // In folder (bytes); DefaultFolder() is the user's data folder.
  explicit RecoveryFile(std::string folder);
  ~RecoveryFile();
  RecoveryFile(const RecoveryFile&) = delete;
  RecoveryFile& operator=(const RecoveryFile&) = delete;
  static std::string DefaultFolder();

  // This session's copy.
  const std::string& Path() const { return m_path; }

  // Writes the project and its path, each whole or not at all, making the folder where needed.
  // False when either could not be written.
  bool Write(const Project& project, const std::string& projectPath);
  // The newest copy left by a session that has ended, when one reads as a project; held for
  // this session until it is taken or given up. Copies that do not read are removed.
  std::optional<Copy> Read();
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

  std::string m_folder;
  std::string m_id;                   // this session's copy
  std::string m_path;                 // its project file
  std::unique_ptr<QLockFile> m_lock;  // held from the first write on
  bool m_held = false;                // a copy of this session's is there
  std::string m_offered;              // the copy Read gave, with its lock held
  std::unique_ptr<QLockFile> m_offeredLock;
};
