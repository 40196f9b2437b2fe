// The recovery copies: written and read as any project file is, one per session, each beside a
// lock that tells a running session's copy from one left behind.
#include "app/project_view/recovery_file.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "app/system/file_name_bytes.h"
#include "platform/core/file_reader.h"
#include "platform/core/text_file.h"
#include "project/project_file.h"

namespace {

constexpr const char kPrefix[] = "recovery-";
constexpr const char kCopySuffix[] = ".tavo";
constexpr const char kPathSuffix[] = ".path";
constexpr const char kLockSuffix[] = ".lock";
constexpr const char kGenerationSuffix[] = ".generation";
constexpr const char kUnreadablePrefix[] = "unreadable-";

// The system's words for the last failed call; Qt's file calls leave errno as the system set it.
std::string SystemReason() { return std::generic_category().message(errno != 0 ? errno : EIO); }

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

RecoveryFile::Failure RecoveryFile::Write(const Project& project, const std::string& projectPath) {
  ++m_generation;
  errno = 0;
  if (!QDir().mkpath(ShownPath(m_folder))) return SystemReason();
  if (m_lock == nullptr) {
    std::unique_ptr<QLockFile> lock = LockOf(FileOf(m_id, kLockSuffix));
    errno = 0;
    if (!lock->tryLock(0)) return SystemReason();
    m_lock = std::move(lock);
  }
  m_held = true;  // from the first byte: a copy written in part is this session's too
  // Removing takes no room on a full disk: from here on the copy is not the last state.
  const QString generation = ShownPath(FileOf(m_id, kGenerationSuffix));
  errno = 0;
  if (QFile::exists(generation) && !QFile::remove(generation)) return SystemReason();
  CStdioFile pathFile;
  pathFile.Open(FileOf(m_id, kPathSuffix));
  pathFile.WriteBytes(projectPath);
  if (!pathFile.Close()) return pathFile.ErrorText();
  std::string message;
  if (!SaveProjectFile(m_path, project, message)) return message;
  return WriteGeneration();
}

RecoveryFile::Failure RecoveryFile::WriteGeneration() const {
  CStdioFile file;
  file.Open(FileOf(m_id, kGenerationSuffix));
  file.WriteBytes(std::to_string(m_generation));
  if (!file.Close()) return file.ErrorText();
  return std::nullopt;
}

bool RecoveryFile::IsCurrent(const std::string& id) const {
  const FileReadResult generation = ReadWholeFile(FileOf(id, kGenerationSuffix));
  if (generation.error != FileReadError::None || generation.bytes.empty()) return false;
  return generation.bytes.find_first_not_of("0123456789") == std::string::npos;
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
      SetAside(id);
      continue;
    }
    // Without its path the copy is still the project, only not yet saved anywhere.
    FileReadResult path = ReadWholeFile(FileOf(id, kPathSuffix));
    if (path.error != FileReadError::None) path.bytes.clear();
    m_offered = id;
    m_offeredLock = std::move(lock);
    return Copy{std::move(*project), std::move(path.bytes), IsCurrent(id)};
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
  for (const char* suffix : {kCopySuffix, kPathSuffix, kGenerationSuffix})
    QFile::remove(ShownPath(FileOf(id, suffix)));
}

// Under a name the offer never looks at, which says why it is there; its path file beside it.
void RecoveryFile::SetAside(const std::string& id) const {
  const std::string aside = m_folder + "/" + kUnreadablePrefix + kPrefix + id;
  QFile::rename(ShownPath(FileOf(id, kCopySuffix)), ShownPath(aside + kCopySuffix));
  QFile::rename(ShownPath(FileOf(id, kPathSuffix)), ShownPath(aside + kPathSuffix));
  QFile::remove(ShownPath(FileOf(id, kGenerationSuffix)));
}

std::vector<RecoveryFile::Unreadable> RecoveryFile::UnreadableCopies() const {
  const QStringList pattern{QString::fromLatin1(kUnreadablePrefix) + QString::fromLatin1(kPrefix) +
                            '*' + QString::fromLatin1(kCopySuffix)};
  std::vector<Unreadable> found;
  for (const QFileInfo& copy :
       QDir(ShownPath(m_folder)).entryInfoList(pattern, QDir::Files, QDir::Time)) {
    Unreadable unreadable{m_folder + "/" + PathBytes(copy.fileName()), {}};
    if (ReadProjectFile(unreadable.path, unreadable.reason)) continue;  // a newer tavo's, read now
    found.push_back(std::move(unreadable));
  }
  return found;
}

void RecoveryFile::DeleteUnreadable(const std::string& path) {
  const std::string stem = path.substr(0, path.size() - std::strlen(kCopySuffix));
  QFile::remove(ShownPath(path));
  QFile::remove(ShownPath(stem + kPathSuffix));
}
