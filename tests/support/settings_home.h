// SettingsHome: a home of the test program's own, for it and for every program it starts, so
// that no test reads or writes the user's settings, recent files or data. One file per platform.
#pragma once

#include <string>
#include <vector>

class SettingsHome {
public:
  // Points the home and the desktop's folders for settings and data into a fresh folder.
  SettingsHome();
  // Removes the folder with everything in it.
  ~SettingsHome();
  SettingsHome(const SettingsHome&) = delete;
  SettingsHome& operator=(const SettingsHome&) = delete;

  // The files written where a user's own settings and data go. A test keeps its settings in a
  // folder of its own (TemporarySettings, or XDG_CONFIG_HOME given to a program it starts): any
  // file here came from one that would have changed the user's own.
  std::vector<std::string> FilesWritten() const;

private:
  std::string m_path;
};
