// CTavoDoc: the document, a calculation report or other GBK text as read from its file; nothing
// ever edits it.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

class CTavoDoc {
public:
  // The empty document, without a file.
  bool OnNewDocument();
  // Reads the file as GBK text. Refuses a folder, a file that cannot be read, one that is not
  // GBK text and one over 16 MiB; the document is then as it was.
  bool OnOpenDocument(const QString& path);
  // Writes the bytes as they were read; an earlier file stays whole when the writing fails.
  bool OnSaveDocument(const QString& path);

  void SetPathName(const QString& path);
  const QString& GetPathName() const { return m_pathName; }
  // The file's name; for the empty document, "Untitled" in the shell's language.
  QString GetTitle() const;

  // The text's lines, without their line ends (CR LF or LF).
  const QStringList& Lines() const { return m_lines; }

  // Why the last open or save failed.
  const QString& ErrorText() const { return m_errorText; }

private:
  bool Fail(const QString& text);

  QString m_pathName;
  QString m_title;      // empty for the empty document
  std::string m_bytes;  // GBK, with the file's own line ends
  QStringList m_lines;
  QString m_errorText;
};
