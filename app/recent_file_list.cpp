// The recent-file list under "Recent File List" as File1..FileN.
#include "app/recent_file_list.h"

#include <QFileInfo>
#include <QSettings>

namespace {
constexpr const char* kSection = "Recent File List";

QString EntryKey(int index) { return QStringLiteral("File%1").arg(index + 1); }
}  // namespace

CRecentFileList::CRecentFileList(int maxEntries) : m_maxEntries(maxEntries) {}

void CRecentFileList::ReadList(QSettings& settings) {
  m_entries.clear();
  settings.beginGroup(kSection);
  for (int i = 0; i < m_maxEntries; ++i) {
    const QString path = settings.value(EntryKey(i)).toString();
    if (!path.isEmpty()) m_entries.append(path);
  }
  settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const {
  settings.beginGroup(kSection);
  for (int i = 0; i < m_maxEntries; ++i) {
    if (i < m_entries.size()) {
      settings.setValue(EntryKey(i), m_entries[i]);
    } else {
      settings.remove(EntryKey(i));
    }
  }
  settings.endGroup();
}

void CRecentFileList::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  m_entries.removeAll(absolute);
  m_entries.prepend(absolute);
  while (m_entries.size() > m_maxEntries) m_entries.removeLast();
}

void CRecentFileList::Remove(int index) {
  if (index >= 0 && index < m_entries.size()) m_entries.removeAt(index);
}
