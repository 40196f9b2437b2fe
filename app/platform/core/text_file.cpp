// CStdioFile on QSaveFile (regular files, replaced atomically) and QFile (devices and pipes).
#include "app/platform/core/text_file.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "app/platform/core/gbk.h"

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
  QFileDevice& file() const { return saveFile ? static_cast<QFileDevice&>(*saveFile) : *directFile; }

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
  auto device = std::make_unique<Device>(QFile::decodeName(QByteArray::fromStdString(path)), regular);
  if (!device->file().open(QIODevice::WriteOnly)) {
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
  QFileDevice& file = m_device->file();
  if (file.write(bytes->data(), static_cast<qint64>(bytes->size())) != static_cast<qint64>(bytes->size())) {
    Fail(kCannotWrite, file.errorString().toStdString());
  }
}

bool CStdioFile::Close() {
  if (!m_device) return false;
  QFileDevice& file = m_device->file();
  // QSaveFile::commit ignores a failure of its own final flush: flush first and check.
  if (!file.flush()) return Fail(kCannotWrite, file.errorString().toStdString());
  if (QSaveFile* saveFile = m_device->saveFile.get()) {
    if (::fsync(saveFile->handle()) != 0) return Fail(kCannotWrite, ErrnoText(errno));
    if (!saveFile->commit()) return Fail(kCannotWrite, saveFile->errorString().toStdString());
  } else {
    file.close();
    if (file.error() != QFileDevice::NoError) return Fail(kCannotWrite, file.errorString().toStdString());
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
