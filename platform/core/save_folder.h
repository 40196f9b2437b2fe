// SaveFolder: a folder named once and held open, so that every file saved into it by name lands
// in that folder, whatever its path comes to name meanwhile.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/file_identity.h"

class SaveFolder {
public:
  // Why the folder could not be held, in the system's words or ours; nothing when it was.
  using Failure = std::optional<std::string>;

  SaveFolder();
  ~SaveFolder();
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  // Holds the folder at path (bytes, never decoded), resolved once: the path itself may lead
  // through symlinks the user named. Fails for anything that is not a folder.
  Failure Open(const std::string& path);

  bool IsOpen() const { return m_native != nullptr; }

  // The path Open was given, for messages.
  const std::string& Path() const { return m_path; }

  // The path of a file name inside the folder, for messages.
  std::string PathOf(const std::string& name) const;

  // A file that no save into the folder may replace, whichever of its names it is reached by:
  // the input of the run that writes there.
  void Guard(const FileIdentity& input) { m_guarded = input; }
  bool IsGuarded(const std::string& name) const {
    return m_guarded && IdentityIn(*this, name) == m_guarded;
  }

  // What the platform holds the folder by; known only to the platform's saver.
  struct Native;
  const Native& native() const { return *m_native; }

private:
  std::unique_ptr<Native> m_native;
  std::string m_path;
  std::optional<FileIdentity> m_guarded;
};
