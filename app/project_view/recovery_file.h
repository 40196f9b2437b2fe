// RecoveryFile: the copy of an unsaved project kept in the user's data folder, so that a crash
// or a kill loses nothing; offered at the next start, removed on a clean close.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "project/project.h"

class RecoveryFile {
public:
  // The file "recovery.tavo" in folder (bytes); DefaultFolder() is the user's data folder.
  explicit RecoveryFile(std::string folder);
  static std::string DefaultFolder();

  const std::string& Path() const { return m_path; }

  // Writes the project whole or not at all, making the folder where needed. False when it
  // could not; the earlier copy is then as it was.
  bool Write(const Project& project);
  // The copy left by an earlier run, when there is one that reads as a project.
  std::optional<Project> Read() const;
  void Remove();

private:
  std::string m_folder;
  std::string m_path;
};
