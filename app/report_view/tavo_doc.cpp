// The document's file operations: UTF-8 or GBK text in, the same bytes out.
#include "app/report_view/tavo_doc.h"

#include <QDir>
#include <optional>

#include "app/shell/shell_translation.h"
#include "app/system/file_name_bytes.h"
#include "platform/core/file_reader.h"
#include "platform/core/text_file.h"
#include "platform/gui/file_text.h"
#include "res/string_table.h"

namespace {

// Keeps a document as its raw bytes and, beside them, the decoded lines. Opening replaces both
// only after reading and decoding have succeeded, so a failed open leaves the old document in
// place. Saving writes the bytes, not the lines, which keeps the encoding and line ends as they
// were read. Either failure leaves its text through Fail().
QString ReasonOf(const FileReadResult& read) {
  switch (read.error) {
    case FileReadError::IsFolder:
      return ShellResString(IDS_FILE_IS_FOLDER);
    case FileReadError::TooLarge:
      return ShellResString(IDS_FILE_TOO_LARGE);
    case FileReadError::NotRegular:
      return ShellResString(IDS_FILE_NOT_REGULAR);
    default:
      return SystemText(read.reason);
  }
}

QStringList SplitLines(const QString& text) {
  QStringList lines = text.split(u'\n');
  // split() gives at least one element, so back() is valid even for empty text. "a\r\n\nb\n"
  // splits into "a\r", "", "b", "" and ends as "a", "", "b": only the last empty piece goes.
  if (lines.back().isEmpty()) lines.removeLast();  // after the last line end, or no text at all
  for (QString& line : lines) {
    if (line.endsWith(u'\r')) line.chop(1);
  }
  return lines;
}

}  // namespace

QString CTavoDoc::GetTitle() const {
  return m_title.isEmpty() ? ShellResString(IDS_UNTITLED) : m_title;
}

QString CTavoDoc::GetPathName() const { return ShownPath(m_path); }

bool CTavoDoc::OnNewDocument() {
  m_path.clear();
  m_title.clear();
  m_bytes.clear();
  m_lines.clear();
  return true;
}

bool CTavoDoc::OnOpenDocument(const std::string& path) {
  FileReadResult read = ReadWholeFile(path);
  const QString shown = QDir::toNativeSeparators(ShownPath(path));
  if (read.error != FileReadError::None)
    return Fail(ShellResString(IDS_CANNOT_OPEN_FILE).arg(shown, ReasonOf(read)));
  const std::optional<QString> text = DecodeFileText(read.bytes);
  if (!text)
    return Fail(
        ShellResString(IDS_CANNOT_OPEN_FILE).arg(shown, ShellResString(IDS_FILE_NOT_GBK_TEXT)));
  m_bytes = std::move(read.bytes);
  m_lines = SplitLines(*text);
  SetPathName(path);
  return true;
}

bool CTavoDoc::OnSaveDocument(const std::string& path) {
  CStdioFile file;
  if (file.Open(path)) {
    file.WriteBytes(m_bytes);
    // The document takes the new path only once Close() has succeeded; after a failed save it
    // keeps its old name.
    if (file.Close()) {
      SetPathName(path);
      return true;
    }
  }
  return Fail(QString::fromStdString(file.ErrorText()));
}

void CTavoDoc::SetPathName(const std::string& path) {
  m_path = AbsolutePathBytes(path);
  // For "/tmp/a.txt" rfind gives 4 and the title starts at 5, "a.txt"; without a slash npos + 1
  // wraps to 0 and the whole path is taken.
  m_title = ShownPath(m_path.substr(m_path.rfind('/') + 1));
}

bool CTavoDoc::Fail(const QString& text) {
  m_errorText = text;
  return false;
}
