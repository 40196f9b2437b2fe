// The recent-file list under "Recent File List" as File1..FileN.
#include "app/recent_file_list.h"

#include <limits.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {
constexpr const char* kSection = "Recent File List";

// Shown whole up to this many characters; a longer path keeps its start and its end.
constexpr qsizetype kMenuNameChars = 64;
constexpr qsizetype kMenuNameHeadChars = 30;

QString EntryKey(int index) { return QStringLiteral("File%1").arg(index + 1); }

bool IsPossiblePath(const QVariant& value) {
  if (value.typeId() != QMetaType::QString) return false;
  const QString path = value.toString();
  // A path the system cannot take is checked by its length first: an entry can be of any size.
  if (path.size() >= PATH_MAX || QFile::encodeName(path).size() >= PATH_MAX) return false;
  return QDir::isAbsolutePath(path) && !path.contains(QChar(u'\0'));
}
}  // namespace

CRecentFileList::CRecentFileList(int maxEntries) : m_maxEntries(maxEntries) {}

void CRecentFileList::ReadList(QSettings& settings) {
  m_entries.clear();
  settings.beginGroup(kSection);
  for (int i = 0; i < m_maxEntries; ++i) {
    const QVariant value = settings.value(EntryKey(i));
    if (IsPossiblePath(value)) m_entries.append(value.toString());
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

QString CRecentFileList::MenuName(const QString& path) {
  // In the system's own separators (backslashes on Windows), counted in code points, so that no
  // character is cut in two.
  QString shown = QDir::toNativeSeparators(path);
  const QList<uint> chars = shown.toUcs4();
  if (chars.size() > kMenuNameChars) {
    const qsizetype tailChars = kMenuNameChars - kMenuNameHeadChars - 1;
    shown = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()),
                              kMenuNameHeadChars) +
            QChar(u'\u2026') +
            QString::fromUcs4(
                reinterpret_cast<const char32_t*>(chars.constData()) + (chars.size() - tailChars),
                tailChars);
  }
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return shown;
}
