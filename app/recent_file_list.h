// CRecentFileList: the most recently used documents, newest first, kept in the settings.
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

class CRecentFileList {
public:
  explicit CRecentFileList(int maxEntries);

  void ReadList(QSettings& settings);
  void WriteList(QSettings& settings) const;

  // Puts the file at the top (by its absolute path), dropping an earlier entry of the same file
  // and the oldest entry when the list is full.
  void Add(const QString& path);
  void Remove(int index);

  const QStringList& Entries() const { return m_entries; }

private:
  int m_maxEntries;
  QStringList m_entries;
};
