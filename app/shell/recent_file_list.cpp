// The recent-file list under "Recent File List" as File1..FileN.
#include "app/shell/recent_file_list.h"

#include <QDir>
#include <QSettings>
#include <optional>

#include "app/system/file_name_bytes.h"

namespace {
constexpr const char* kSection = "Recent File List";

// Shown whole up to this many characters; a longer path keeps its start and its end.
constexpr qsizetype kMenuNameChars = 64;
constexpr qsizetype kMenuNameHeadChars = 30;

QString EntryKey(int index) { return QStringLiteral("File%1").arg(index + 1); }

// No system takes a longer name, in bytes or in UTF-16 units: an entry can be of any size, and
// one past this is passed over before it is converted.
constexpr qsizetype kLongestStoredPath = 4 * 32767;

// The path an entry holds, as bytes: stored as its bytes, or as text; nothing for anything else.
std::optional<std::string> StoredPath(const QVariant& value) {
  if (value.typeId() == QMetaType::QByteArray && value.toByteArray().size() < kLongestStoredPath)
    return value.toByteArray().toStdString();
  if (value.typeId() == QMetaType::QString && value.toString().size() < kLongestStoredPath)
    return PathBytes(value.toString());
  return std::nullopt;
}

bool IsPossiblePath(const std::string& path) {
  return FitsTheSystem(path) && QDir::isAbsolutePath(QString::fromLatin1(path)) &&
         path.find('\0') == std::string::npos;
}

// What WriteList stores for path: the program's own path as text (with "/", a string in
// Windows' registry) where that reads back as the same bytes, else its bytes.
QVariant StoredValue(const std::string& path) {
  const QString text = QDir::fromNativeSeparators(ShownPath(path));
  if (PathBytes(text) == path) return text;
  return QByteArray::fromStdString(path);
}
}  // namespace

CRecentFileList::CRecentFileList(int maxEntries) : m_maxEntries(maxEntries) {}

void CRecentFileList::ReadList(QSettings& settings) {
  m_paths.clear();
  settings.beginGroup(kSection);
  for (int i = 0; i < m_maxEntries; ++i) {
    const std::optional<std::string> path = StoredPath(settings.value(EntryKey(i)));
    if (path && IsPossiblePath(*path)) m_paths.push_back(*path);
  }
  settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const {
  settings.beginGroup(kSection);
  for (int i = 0; i < m_maxEntries; ++i) {
    if (static_cast<std::size_t>(i) < m_paths.size()) {
      settings.setValue(EntryKey(i), StoredValue(m_paths[i]));
    } else {
      settings.remove(EntryKey(i));
    }
  }
  settings.endGroup();
}

void CRecentFileList::Add(const std::string& path) {
  const std::string absolute = AbsolutePathBytes(path);
  std::erase(m_paths, absolute);
  m_paths.insert(m_paths.begin(), absolute);
  if (m_paths.size() > static_cast<std::size_t>(m_maxEntries)) m_paths.resize(m_maxEntries);
}

void CRecentFileList::Remove(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < m_paths.size()) {
    m_paths.erase(m_paths.begin() + index);
  }
}

QStringList CRecentFileList::Entries() const {
  QStringList entries;
  for (const std::string& path : m_paths) entries << ShownPath(path);
  return entries;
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
