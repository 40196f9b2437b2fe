// The recovery copy: written and read as any project file is, in a folder of its own.
#include "app/project_view/recovery_file.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "app/system/file_name_bytes.h"
#include "platform/core/file_reader.h"
#include "platform/core/text_file.h"
#include "project/project_file.h"

namespace {
constexpr const char kRecoveryName[] = "recovery.tavo";
constexpr const char kPathName[] = "recovery-path";
}  // namespace

RecoveryFile::RecoveryFile(std::string folder)
    : m_folder(std::move(folder)),
      m_path(m_folder + "/" + kRecoveryName),
      m_pathFile(m_folder + "/" + kPathName) {}

std::string RecoveryFile::DefaultFolder() {
  return PathBytes(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

bool RecoveryFile::Write(const Project& project, const std::string& projectPath) {
  if (!QDir().mkpath(ShownPath(m_folder))) return false;
  m_held = true;  // from the first byte: a copy written in part is this session's too
  CStdioFile pathFile;
  if (!pathFile.Open(m_pathFile)) return false;
  pathFile.WriteBytes(projectPath);
  if (!pathFile.Close()) return false;
  std::string message;
  return SaveProjectFile(m_path, project, message);
}

std::optional<RecoveryFile::Copy> RecoveryFile::Read() const {
  if (!QFile::exists(ShownPath(m_path))) return std::nullopt;
  std::string message;
  std::optional<Project> project = ReadProjectFile(m_path, message);
  if (!project) return std::nullopt;
  // Without its path the copy is still the project, only not yet saved anywhere.
  FileReadResult path = ReadWholeFile(m_pathFile);
  if (path.error != FileReadError::None) path.bytes.clear();
  return Copy{std::move(*project), std::move(path.bytes)};
}

void RecoveryFile::Remove() {
  QFile::remove(ShownPath(m_path));
  QFile::remove(ShownPath(m_pathFile));
  m_held = false;
}

void RecoveryFile::Release() {
  if (m_held) Remove();
}
