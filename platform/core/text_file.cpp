// CStdioFile on QSaveFile (regular files, replaced atomically) and QFile (devices and pipes).
// The bytes go to the file descriptor directly: Qt's buffered writes lose the reason of a short
// write (a file-size limit reads as "Unknown error") and QSaveFile::commit ignores a failed final
// flush, so nothing is ever left in Qt's buffer and every write is checked here.
#include "platform/core/text_file.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <optional>
#include <system_error>

#include "platform/core/gbk.h"

namespace {

constexpr const char* kCannotOpen = "不能打开文件";
constexpr const char* kCannotWrite = "不能写入文件";

// A file that nobody may write counts as read-only for every user, as it would on Windows:
// root could otherwise replace it.
bool IsReadOnly(const std::string& path, const struct stat& info) {
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// Writes all of bytes to fd; on failure gives the reason.
std::optional<std::string> WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return ErrnoText(errno);
    if (written == 0) return ErrnoText(EIO);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return std::nullopt;
}

}  // namespace

struct CStdioFile::Device {
  // Exactly one of the two is used: QSaveFile for a regular or new file, QFile otherwise.
  explicit Device(const QString& name, bool atomic) {
    if (atomic) {
      saveFile = std::make_unique<QSaveFile>(name);
    } else {
      directFile = std::make_unique<QFile>(name);
    }
  }
  QFileDevice& file() const {
    return saveFile ? static_cast<QFileDevice&>(*saveFile) : *directFile;
  }

  std::unique_ptr<QSaveFile> saveFile;  // discards its unfinished copy when destroyed
  std::unique_ptr<QFile> directFile;
};

CStdioFile::CStdioFile() = default;
CStdioFile::~CStdioFile() = default;

bool CStdioFile::Open(const std::string& path) {
  Discard();
  m_path = path;
  m_error.clear();

  struct stat info {};
  const bool exists = ::stat(path.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) return Fail(kCannotOpen, "这是一个文件夹");
  const bool regular = !exists || S_ISREG(info.st_mode);
  if (exists && regular && IsReadOnly(path, info)) return Fail(kCannotOpen, "文件是只读的");

  // QSaveFile would rename its copy over a device or a pipe: those are written in place.
  auto device =
      std::make_unique<Device>(QFile::decodeName(QByteArray::fromStdString(path)), regular);
  if (!device->file().open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return Fail(kCannotOpen, device->file().errorString().toStdString());
  }
  m_device = std::move(device);
  return true;
}

void CStdioFile::WriteString(std::string_view utf8) {
  if (!m_device) return;
  const std::optional<std::string> bytes = Utf8ToGbk(WithCrLf(utf8));
  if (!bytes) {
    Fail(kCannotWrite, "文本中有GBK不能表示的字符");
    return;
  }
  WriteBytes(*bytes);
}

void CStdioFile::WriteBytes(std::string_view bytes) {
  if (!m_device) return;
  if (const std::optional<std::string> reason = WriteAll(m_device->file().handle(), bytes)) {
    Fail(kCannotWrite, *reason);
  }
}

bool CStdioFile::Close() {
  if (!m_device) return false;
  if (QSaveFile* saveFile = m_device->saveFile.get()) {
    // A late write error (a full disk under delayed allocation) shows only here.
    if (::fsync(saveFile->handle()) != 0) return Fail(kCannotWrite, ErrnoText(errno));
    if (!saveFile->commit()) return Fail(kCannotWrite, saveFile->errorString().toStdString());
  } else {
    QFile& file = *m_device->directFile;
    file.close();
    if (file.error() != QFileDevice::NoError)
      return Fail(kCannotWrite, file.errorString().toStdString());
  }
  m_device.reset();
  return true;
}

void CStdioFile::Discard() { m_device.reset(); }

std::string CStdioFile::ErrorText() const { return m_error; }

bool CStdioFile::Fail(const char* what, const std::string& reason) {
  Discard();
  m_error = std::string(what) + "“" + m_path + "”：" + reason;
  return false;
}
