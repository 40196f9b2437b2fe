// CRecentFileList: the most recently used documents, newest first, kept in the settings.
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

class CRecentFileList {
public:
  explicit CRecentFileList(int maxEntries);

  // Loads the list; entries that cannot be a file's path (too long, not absolute, holding a NUL)
  // are dropped.
  void ReadList(QSettings& settings);
  void WriteList(QSettings& settings) const;

  // Puts the file at the top (by its absolute path), dropping an earlier entry of the same file
  // and the oldest entry when the list is full.
  void Add(const QString& path);
  void Remove(int index);

  const QStringList& Entries() const { return m_entries; }

  // How the menu shows path: a long one shortened in the middle, '&' doubled so that it shows.
  static QString MenuName(const QString& path);

private:
  int m_maxEntries;
  QStringList m_entries;
};
