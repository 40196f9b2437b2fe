// File names as bytes on POSIX systems: Latin-1 carries each byte through QDir::cleanPath
// unchanged.
#include "app/system/file_name_bytes.h"

#include <limits.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <memory>

namespace {

// Converts paths between the system's bytes and Qt's text, and makes them absolute while they are
// still bytes.
std::string CurrentFolder() {
  // Given null and 0, getcwd allocates the buffer itself, so it must be released with free.
  const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
  return folder ? std::string(folder.get()) : std::string();
}

}  // namespace

std::string AbsolutePathBytes(const std::string& path) {
  // In /work, "a/../b.tavo" becomes "/work/a/../b.tavo", which cleanPath shortens to
  // "/work/b.tavo".
  const std::string absolute = path.starts_with('/') ? path : CurrentFolder() + "/" + path;
  return QDir::cleanPath(QString::fromLatin1(absolute)).toLatin1().toStdString();
}

QString ShownPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// PATH_MAX counts the closing null byte, hence less than, not equal.
bool FitsTheSystem(const std::string& path) { return path.size() < PATH_MAX; }

QString SystemText(const std::string& text) { return QString::fromLocal8Bit(text); }
