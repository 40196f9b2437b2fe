// CTavoDoc: the document, which holds no data; it only knows its file and title.
#pragma once

#include <QString>

class CTavoDoc {
public:
  CTavoDoc();

  // Each re-initialises the document, which has nothing to initialise but its name.
  bool OnNewDocument();
  // Accepts any file that can be opened for reading; loads nothing from it.
  bool OnOpenDocument(const QString& path);
  // Writes an empty file; an earlier file stays whole when the writing fails.
  bool OnSaveDocument(const QString& path);

  void SetPathName(const QString& path);
  const QString& GetPathName() const { return m_pathName; }
  const QString& GetTitle() const { return m_title; }

  // Why the last open or save failed.
  const QString& ErrorText() const { return m_errorText; }

private:
  bool Fail(const QString& what, const QString& path, const QString& reason);

  QString m_pathName;
  QString m_title;
  QString m_errorText;
};
