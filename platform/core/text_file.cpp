// CStdioFile: the text's GBK bytes and CR LF line ends, and the messages; FileSaver puts the
// bytes into the file.
#include "platform/core/text_file.h"

#include "platform/core/gbk.h"
#include "platform/core/save_folder.h"
#include "platform/core/save_reasons.h"

namespace {

// Turns UTF-8 text into GBK bytes with CR LF line ends and passes them to the saver, which takes
// them between Open and Commit. Failures reported by the saver, the conversion or the folder's
// guard all end in Fail, which discards the file and records the message.
constexpr const char* kCannotOpen = "不能打开文件";
constexpr const char* kCannotWrite = "不能写入文件";

std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (const char c : text) {
    // Every "\n" gains a CR, even one that already has it: "a\r\n" becomes "a\r\r\n".
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

std::optional<std::string> TextFileBytes(std::string_view utf8) {
  return Utf8ToGbk(WithCrLf(utf8));
}

CStdioFile::CStdioFile() = default;
CStdioFile::~CStdioFile() = default;

bool CStdioFile::Open(const std::string& path) {
  m_path = path;
  return Opened(m_saver.Open(path));
}

bool CStdioFile::Open(const SaveFolder& folder, const std::string& name) {
  m_path = folder.PathOf(name);
  // Checked before the saver is asked to open anything, so the run's input is refused under any of
  // its names.
  if (folder.IsGuarded(name)) return Opened(kInputFileReason);
  return Opened(m_saver.OpenIn(folder, name));
}

bool CStdioFile::Opened(const FileSaver::Failure& failure) {
  // Clears the message of an earlier file, so that after a successful Open the text is empty.
  m_error.clear();
  return failure ? Fail(kCannotOpen, *failure) : true;
}

void CStdioFile::WriteString(std::string_view utf8) {
  if (!m_saver.IsOpen()) return;
  const std::optional<std::string> bytes = TextFileBytes(utf8);
  if (!bytes) {
    // The whole text is converted before any of it is written, so one bad character drops the
    // file, earlier writes included.
    Fail(kCannotWrite, "文本中有GBK不能表示的字符");
    return;
  }
  WriteBytes(*bytes);
}

void CStdioFile::WriteBytes(std::string_view bytes) {
  if (!m_saver.IsOpen()) return;
  if (const FileSaver::Failure failure = m_saver.Write(bytes)) Fail(kCannotWrite, *failure);
}

bool CStdioFile::Close() {
  if (!m_saver.IsOpen()) return false;
  if (const FileSaver::Failure failure = m_saver.Commit()) return Fail(kCannotWrite, *failure);
  return true;
}

void CStdioFile::Discard() { m_saver.Discard(); }

std::string CStdioFile::ErrorText() const { return m_error; }

bool CStdioFile::Fail(const char* what, const std::string& reason) {
  Discard();
  m_error = std::string(what) + "“" + m_path + "”：" + reason;
  return false;
}
