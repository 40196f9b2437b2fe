// File names on Windows: UTF-16 names carried as their UTF-8, so that any name comes back whole;
// the system's words for a failure come as UTF-8 from the core.
#include "app/system/file_name_bytes.h"

#include <QDir>
#include <QFileInfo>

std::string AbsolutePathBytes(const std::string& path) {
  const QString absolute = QFileInfo(QString::fromUtf8(path)).absoluteFilePath();
  return QDir::cleanPath(absolute).toUtf8().toStdString();
}

// With backslashes, as Windows and its users write a path, whichever separators it came with.
QString ShownPath(const std::string& path) {
  return QDir::toNativeSeparators(QString::fromUtf8(path));
}

std::string PathBytes(const QString& path) { return path.toUtf8().toStdString(); }

bool FitsTheSystem(const std::string& path) {
  constexpr qsizetype kLongNameUnits = 32767;
  return QString::fromUtf8(path).size() < kLongNameUnits;
}

QString SystemText(const std::string& text) { return QString::fromUtf8(text); }
