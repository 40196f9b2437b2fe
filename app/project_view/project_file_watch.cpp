// The project file's stamp and the hash of its bytes, taken at open and save, compared later.
#include "app/project_view/project_file_watch.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <limits>

#include "app/system/file_name_bytes.h"
#include "platform/core/file_reader.h"

void ProjectFileWatch::Take(const std::string& path) {
  m_path = path;
  m_stamp = path.empty() ? Stamp{} : StampOf(path);
  m_hash = path.empty() ? QByteArray() : HashOf(path);
}

bool ProjectFileWatch::LooksChanged() const {
  return !m_path.empty() && StampOf(m_path) != m_stamp;
}

bool ProjectFileWatch::Changed() const {
  if (m_path.empty()) return false;
  const Stamp now = StampOf(m_path);
  if (now.exists != m_stamp.exists) return true;
  return now.exists && HashOf(m_path) != m_hash;
}

ProjectFileWatch::Stamp ProjectFileWatch::StampOf(const std::string& path) {
  const QFileInfo file(ShownPath(path));
  if (!file.exists()) return {};
  return {true, file.size(), file.lastModified()};
}

// A file that cannot be read whole hashes as nothing, which differs from any file read.
QByteArray ProjectFileWatch::HashOf(const std::string& path) {
  const FileReadResult read = ReadWholeFile(path, std::numeric_limits<std::size_t>::max());
  if (read.error != FileReadError::None) return {};
  return QCryptographicHash::hash(QByteArrayView(read.bytes.data(), qsizetype(read.bytes.size())),
                                  QCryptographicHash::Sha256);
}
