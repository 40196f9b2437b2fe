// CRecentFileList: the most recently used documents, newest first, kept in the settings.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QSettings;

class CRecentFileList {
public:
  explicit CRecentFileList(int maxEntries);

  // Loads the list; entries that cannot be a file's path (too long, not absolute, holding a NUL)
  // are dropped.
  void ReadList(QSettings& settings);
  // Stores each path as text where its bytes are UTF-8, else as its bytes, so that a name that
  // is not UTF-8 comes back the same after a restart.
  void WriteList(QSettings& settings) const;

  // Puts the file (a path as bytes) at the top by its absolute path, dropping an earlier entry
  // of the same file and the oldest entry when the list is full.
  void Add(const std::string& path);
  void Remove(int index);

  // The paths, as bytes, newest first.
  const std::vector<std::string>& Paths() const { return m_paths; }
  // The paths as text, to show.
  QStringList Entries() const;

  // How the menu shows path: a long one shortened in the middle, '&' doubled so that it shows.
  static QString MenuName(const QString& path);

private:
  int m_maxEntries;
  std::vector<std::string> m_paths;
};
