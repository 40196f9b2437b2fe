// The JSON object of a tavo-calc run. JSON has no infinities or NaN: they are written as the
// strings "inf", "-inf" and "nan", the texts a field shows for them.
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/core/field_text.h"

namespace {

std::string ShortestDouble(double value) {
  if (std::isnan(value)) return "nan";  // every NaN alike, as for floats
  char buffer[32];                      // the longest shortest-round-trip double has 24 characters
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

}  // namespace

JsonWriter::JsonWriter() : m_text("{") {}

void JsonWriter::Key(std::string_view key) {
  if (!m_first) m_text += ',';
  m_first = false;
  m_text += '"';
  m_text += key;
  m_text += "\":";
}

void JsonWriter::Number(const std::string& text, bool finite) {
  if (finite) {
    m_text += text;
  } else {
    m_text += '"' + text + '"';
  }
}

void JsonWriter::Add(std::string_view key, float value) {
  Key(key);
  Number(FieldTextFromFloat(value), std::isfinite(value));
}

void JsonWriter::Add(std::string_view key, double value) {
  Key(key);
  Number(ShortestDouble(value), std::isfinite(value));
}

void JsonWriter::Add(std::string_view key, int value) {
  Key(key);
  m_text += FieldTextFromInt(value);
}

void JsonWriter::Add(std::string_view key, long long value) {
  Key(key);
  m_text += std::to_string(value);
}

void JsonWriter::Add(std::string_view key, std::string_view text) {
  Key(key);
  m_text += '"';
  m_text += text;
  m_text += '"';
}

void JsonWriter::AddText(std::string_view key, std::string_view text) {
  Key(key);
  m_text += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      m_text += '\\';
      m_text += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      m_text += "\\u00";
      m_text += kHex[static_cast<unsigned char>(c) >> 4];
      m_text += kHex[c & 0xF];
    } else {
      m_text += c;
    }
  }
  m_text += '"';
}

void JsonWriter::AddNull(std::string_view key) {
  Key(key);
  m_text += "null";
}

void JsonWriter::BeginObject(std::string_view key) {
  Key(key);
  m_text += '{';
  m_first = true;
}

void JsonWriter::EndObject() {
  m_text += '}';
  m_first = false;
}

std::string JsonWriter::Finish() {
  m_text += '}';
  return std::move(m_text);
}
