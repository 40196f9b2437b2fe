// RecoveryFile: the copy of an unsaved project kept in the user's data folder, so that a crash
// or a kill loses nothing; offered at the next start, removed on a clean close.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "project/project.h"

// Beside the copy, the path of the project's own file (bytes; empty for a project never saved),
// so that a recovered project is saved where it came from.
class RecoveryFile {
public:
  struct Copy {
    Project project;
    std::string path;
  };

  // The file "recovery.tavo" in folder (bytes); DefaultFolder() is the user's data folder.
  explicit RecoveryFile(std::string folder);
  static std::string DefaultFolder();

  const std::string& Path() const { return m_path; }

  // Writes the project and its path, each whole or not at all, making the folder where needed.
  // False when either could not be written.
  bool Write(const Project& project, const std::string& projectPath);
  // The copy left by an earlier run, when there is one that reads as a project.
  std::optional<Copy> Read() const;
  // Takes the copy read as this session's own, as if this session had written it.
  void Take() { m_held = true; }
  void Remove();
  // Removes the copy only where this session wrote or took it: a session with nothing to keep
  // leaves alone a copy that another session, still running, keeps there.
  void Release();

private:
  std::string m_folder;
  std::string m_path;
  std::string m_pathFile;
  bool m_held = false;  // the copy there is this session's
};
