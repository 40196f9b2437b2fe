// The JSON object of a tavo-calc run. JSON has no infinities or NaN: they are written as the
// strings "inf", "-inf" and "nan", the texts a field shows for them.
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/core/field_text.h"
#include "platform/core/json_string.h"

namespace {

void AppendShortestDouble(std::string& text, double value) {
  if (std::isnan(value)) {
    text += "nan";  // every NaN alike, as for floats
    return;
  }
  char buffer[32];  // the longest shortest-round-trip double has 24 characters
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.append(buffer, r.ptr);
}

// A number as JSON takes it, or the text of an infinity or NaN as a string.
template <class T>
void AppendNumber(std::string& text, T value, void (*append)(std::string&, T)) {
  const bool finite = std::isfinite(value);
  if (!finite) text += '"';
  append(text, value);
  if (!finite) text += '"';
}

}  // namespace

JsonWriter::JsonWriter() : JsonWriter(std::string()) {}

JsonWriter::JsonWriter(std::string room) : m_text(std::move(room)) { m_text.assign(1, '{'); }

void JsonWriter::Separate() {
  if (!m_first) m_text += ',';
  m_first = false;
}

void JsonWriter::Key(std::string_view key) {
  Separate();
  m_text += '"';
  m_text += key;
  m_text += "\":";
}

void JsonWriter::Add(std::string_view key, float value) {
  Key(key);
  AppendNumber(m_text, value, AppendFieldFloat);
}

void JsonWriter::Add(std::string_view key, double value) {
  Key(key);
  AppendNumber(m_text, value, AppendShortestDouble);
}

void JsonWriter::Add(std::string_view key, int value) {
  Key(key);
  AppendFieldInt(m_text, value);
}

void JsonWriter::Add(std::string_view key, long long value) {
  Key(key);
  AppendWholeNumber(m_text, value);
}

void JsonWriter::Add(std::string_view key, std::string_view text) {
  Key(key);
  Quote(text);
}

void JsonWriter::AddText(std::string_view key, std::string_view text) {
  Key(key);
  AppendJsonString(m_text, text);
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

void JsonWriter::BeginObject() {
  Separate();
  m_text += '{';
  m_first = true;
}

void JsonWriter::BeginArray(std::string_view key) {
  Key(key);
  m_text += '[';
  m_first = true;
}

void JsonWriter::EndArray() {
  m_text += ']';
  m_first = false;
}

void JsonWriter::AddElement(std::string_view identifier) {
  Separate();
  Quote(identifier);
}

void JsonWriter::Quote(std::string_view identifier) {
  m_text += '"';
  m_text += identifier;
  m_text += '"';
}

std::string JsonWriter::Finish() {
  m_text += '}';
  return std::move(m_text);
}
