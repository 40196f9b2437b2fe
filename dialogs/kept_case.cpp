// The kept case in the settings: one group per tool, its version, then a text per key.
#include "dialogs/kept_case.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/core/field_text.h"

namespace {

constexpr const char* kVersionKey = "version";
constexpr const char* kVersion = "1";

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

bool IsText(const QVariant& value) { return value.typeId() == QMetaType::QString; }

}  // namespace

KeptCase::KeptCase(std::string group) : m_group(std::move(group)) {}

KeptCase::KeptCase(std::map<std::string, std::string> texts)
    : m_read(true), m_texts(std::move(texts)) {}

void KeptCase::Read() {
  m_read = true;
  QSettings settings;
  if (settings.status() != QSettings::NoError) return;
  settings.beginGroup(FromUtf8(m_group));
  const QVariant version = settings.value(QString::fromLatin1(kVersionKey));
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
