// The kept case in the settings: one group per tool, its version, then a text per key.
#include "dialogs/kept_case.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/core/field_text.h"

namespace {

constexpr const char* kVersionKey = "version";
constexpr const char* kVersion = "1";

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// A settings file edited by hand can yield a list, as an unquoted a,b does in an INI file;
// toString() would turn that into an empty text, so the type is checked first.
bool IsText(const QVariant& value) { return value.typeId() == QMetaType::QString; }

// Whether every line of the settings file is one the INI format reads whole: blank, a comment,
// a group or a key with its value. QSettings tells of a malformed line only to the first of
// its objects in the process to read the file (it keeps what it parsed), and the shell reads
// the settings before any tool opens; a settings kept elsewhere (the registry) has no lines.
bool EveryLineIsWellFormed(const QString& fileName) {
  QFile file(fileName);
  if (!file.exists()) return true;
  if (!file.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    const QByteArray line = raw.trimmed();
    const bool group = line.startsWith('[') && line.contains(']');
    if (!line.isEmpty() && !line.startsWith(';') && !group && !line.contains('=')) return false;
  }
  return true;
}

}  // namespace

KeptCase::KeptCase(std::string group) : m_group(std::move(group)) {}

KeptCase::KeptCase(std::map<std::string, std::string> texts)
    : m_read(true), m_texts(std::move(texts)) {}

void KeptCase::Read() {
  m_read = true;
  QSettings settings;
  settings.beginGroup(FromUtf8(m_group));
  // The status is known once the file has been read.
  const QVariant version = settings.value(QString::fromLatin1(kVersionKey));
  if (settings.status() != QSettings::NoError || !EveryLineIsWellFormed(settings.fileName()))
    return;
  if (!IsText(version) || version.toString() != QLatin1String(kVersion)) return;
  for (const QString& key : settings.childKeys()) {
    const QVariant value = settings.value(key);
    if (key != QLatin1String(kVersionKey) && IsText(value))
      m_texts.emplace(key.toStdString(), value.toString().toStdString());
  }
}

std::optional<std::string> KeptCase::Text(const std::string& key) {
  if (!m_read) Read();
  const auto text = m_texts.find(key);
  if (text == m_texts.end()) return std::nullopt;
  return text->second;
}

std::optional<float> KeptCase::Float(const std::string& key) {
  const std::optional<std::string> text = Text(key);
  return text ? ParseFieldFloat(*text) : std::nullopt;
}

std::optional<int> KeptCase::Int(const std::string& key) {
  const std::optional<std::string> text = Text(key);
  return text ? ParseFieldInt(*text) : std::nullopt;
}

void KeptCase::Keep(std::map<std::string, std::string> texts) {
  m_read = true;
  m_texts = std::move(texts);
  if (m_group.empty()) return;
  QSettings settings;
  settings.remove(FromUtf8(m_group));
  settings.beginGroup(FromUtf8(m_group));
  settings.setValue(QString::fromLatin1(kVersionKey), QString::fromLatin1(kVersion));
  for (const auto& [key, text] : m_texts) settings.setValue(FromUtf8(key), FromUtf8(text));
}
