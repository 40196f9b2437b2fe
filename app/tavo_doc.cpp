// The empty document's file operations.
#include "app/tavo_doc.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QString kUntitled = QStringLiteral("Untitled");
}

CTavoDoc::CTavoDoc() : m_title(kUntitled) {}

bool CTavoDoc::OnNewDocument() {
  m_pathName.clear();
  m_title = kUntitled;
  return true;
}

bool CTavoDoc::OnOpenDocument(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Fail(QStringLiteral("open"), path, file.errorString());
  SetPathName(path);
  return true;
}

bool CTavoDoc::OnSaveDocument(const QString& path) {
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    // QSaveFile would rename its temporary file over a device or refuse a folder: a file that
    // is not a regular one is written in place.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
      return Fail(QStringLiteral("save"), path, file.errorString());
  } else {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.commit()) {
      return Fail(QStringLiteral("save"), path, file.errorString());
    }
  }
  SetPathName(path);
  return true;
}

void CTavoDoc::SetPathName(const QString& path) {
  const QFileInfo info(path);
  m_pathName = info.absoluteFilePath();
  m_title = info.fileName();
}

bool CTavoDoc::Fail(const QString& what, const QString& path, const QString& reason) {
  m_errorText = QStringLiteral("Cannot %1 the file \"%2\".\n%3").arg(what, path, reason);
  return false;
}
