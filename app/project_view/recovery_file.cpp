// The recovery copies: written and read as any project file is, one per session, each beside a
// lock that tells a running session's copy from one left behind.
#include "app/project_view/recovery_file.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cstring>

#include "app/system/file_name_bytes.h"
#include "platform/core/file_reader.h"
#include "platform/core/text_file.h"
#include "project/project_file.h"

namespace {

constexpr const char kPrefix[] = "recovery-";
constexpr const char kCopySuffix[] = ".tavo";
constexpr const char kPathSuffix[] = ".path";
constexpr const char kLockSuffix[] = ".lock";

std::string NewId() {
  return QString::number(QRandomGenerator::global()->generate64(), 16).toStdString();
}

// A lock on a copy. Only a session that is gone leaves it free: its age never makes it stale,
// however long the session has been running.
std::unique_ptr<QLockFile> LockOf(const std::string& file) {
  auto lock = std::make_unique<QLockFile>(ShownPath(file));
  lock->setStaleLockTime(0);
  return lock;
}

}  // namespace

RecoveryFile::RecoveryFile(std::string folder)
    : m_folder(std::move(folder)), m_id(NewId()), m_path(FileOf(m_id, kCopySuffix)) {}

RecoveryFile::~RecoveryFile() = default;

std::string RecoveryFile::DefaultFolder() {
  return PathBytes(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

std::string RecoveryFile::FileOf(const std::string& id, const char* suffix) const {
  return m_folder + "/" + kPrefix + id + suffix;
}

bool RecoveryFile::Write(const Project& project, const std::string& projectPath) {
  if (!QDir().mkpath(ShownPath(m_folder))) return false;
  if (m_lock == nullptr) {
    std::unique_ptr<QLockFile> lock = LockOf(FileOf(m_id, kLockSuffix));
    if (!lock->tryLock(0)) return false;
    m_lock = std::move(lock);
  }
  m_held = true;  // from the first byte: a copy written in part is this session's too
  CStdioFile pathFile;
  if (!pathFile.Open(FileOf(m_id, kPathSuffix))) return false;
  pathFile.WriteBytes(projectPath);
  if (!pathFile.Close()) return false;
  std::string message;
  return SaveProjectFile(m_path, project, message);
}

std::optional<RecoveryFile::Copy> RecoveryFile::Read() {
  const QStringList pattern{QString::fromLatin1(kPrefix) + '*' + QString::fromLatin1(kCopySuffix)};
  const QFileInfoList copies =
      QDir(ShownPath(m_folder)).entryInfoList(pattern, QDir::Files, QDir::Time);
  for (const QFileInfo& copy : copies) {
    const QString name = copy.fileName();
    const std::string id =
        PathBytes(name.mid(int(std::strlen(kPrefix)), name.size() - int(std::strlen(kPrefix)) -
                                                          int(std::strlen(kCopySuffix))));
    if (id == m_id || id == m_offered) continue;
    std::unique_ptr<QLockFile> lock = LockOf(FileOf(id, kLockSuffix));
    if (!lock->tryLock(0)) continue;  // its session still runs
    std::string message;
    std::optional<Project> project = ReadProjectFile(FileOf(id, kCopySuffix), message);
    if (!project) {
      RemoveCopy(id);
      continue;
    }
    // Without its path the copy is still the project, only not yet saved anywhere.
    FileReadResult path = ReadWholeFile(FileOf(id, kPathSuffix));
    if (path.error != FileReadError::None) path.bytes.clear();
    m_offered = id;
    m_offeredLock = std::move(lock);
    return Copy{std::move(*project), std::move(path.bytes)};
  }
  return std::nullopt;
}

void RecoveryFile::Take() {
  if (m_offered.empty()) return;
  Release();
  m_lock.reset();  // this session's own lock goes with the copy it no longer needs
  Own(m_offered, std::move(m_offeredLock));
  m_offered.clear();
}

void RecoveryFile::Own(const std::string& id, std::unique_ptr<QLockFile> lock) {
  m_id = id;
  m_path = FileOf(id, kCopySuffix);
  m_lock = std::move(lock);
  m_held = true;
}

void RecoveryFile::Discard() {
  if (m_offered.empty()) return;
  RemoveCopy(m_offered);
  m_offeredLock.reset();
  m_offered.clear();
}

void RecoveryFile::Release() {
  if (!m_held) return;
  RemoveCopy(m_id);
  m_held = false;
}

void RecoveryFile::RemoveCopy(const std::string& id) const {
  QFile::remove(ShownPath(FileOf(id, kCopySuffix)));
  QFile::remove(ShownPath(FileOf(id, kPathSuffix)));
}
