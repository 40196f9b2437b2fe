// CTavoDoc: the document, a calculation report or other text as read from its file; nothing
// ever edits it.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

class CTavoDoc {
public:
  // The empty document, without a file.
  bool OnNewDocument();
  // Reads the file at path (bytes, as the system gave them) as UTF-8 text when it is valid
  // UTF-8, as GBK text otherwise (DecodeFileText). Refuses, before reading anything, a folder
  // and whatever is not a regular file (a pipe, a socket, a device: reading one could wait for
  // ever); then a file that cannot be read, one that is not text and one over 16 MiB. The
  // document is then as it was.
  bool OnOpenDocument(const std::string& path);
  // Writes the bytes as they were read; an earlier file stays whole when the writing fails.
  bool OnSaveDocument(const std::string& path);

  void SetPathName(const std::string& path);
  // The absolute path, as bytes; empty for the empty document.
  const std::string& PathBytes() const { return m_path; }
  // The path as text, to show.
  QString GetPathName() const;
  // The file's name; for the empty document, "Untitled" in the shell's language.
  QString GetTitle() const;

  // The text's lines, without their line ends (CR LF or LF).
  const QStringList& Lines() const { return m_lines; }

  // Why the last open or save failed.
  const QString& ErrorText() const { return m_errorText; }

private:
  bool Fail(const QString& text);

  std::string m_path;
  QString m_title;      // empty for the empty document
  std::string m_bytes;  // as in the file: its encoding, its line ends
  QStringList m_lines;
  QString m_errorText;
};
