// The recovery copy: written and read as any project file is, in a folder of its own.
#include "app/project_view/recovery_file.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "app/system/file_name_bytes.h"
#include "project/project_file.h"

namespace {
constexpr const char kRecoveryName[] = "recovery.tavo";
}

RecoveryFile::RecoveryFile(std::string folder)
    : m_folder(std::move(folder)), m_path(m_folder + "/" + kRecoveryName) {}

std::string RecoveryFile::DefaultFolder() {
  return PathBytes(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

bool RecoveryFile::Write(const Project& project) {
  if (!QDir().mkpath(ShownPath(m_folder))) return false;
  std::string message;
  return SaveProjectFile(m_path, project, message);
}

std::optional<Project> RecoveryFile::Read() const {
  if (!QFile::exists(ShownPath(m_path))) return std::nullopt;
  std::string message;
  return ReadProjectFile(m_path, message);
}

void RecoveryFile::Remove() { QFile::remove(ShownPath(m_path)); }
