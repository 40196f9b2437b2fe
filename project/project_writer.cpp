// The project file's text, built in one string.
#include "project/project_writer.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/core/field_text.h"
#include "platform/core/json_string.h"

namespace {

// Compared as bits, because a NaN equals nothing, itself included.
constexpr std::uint32_t kFieldNan = 0x7FC00000;  // what a field's "nan" reads as

}  // namespace

std::string FloatJson(float value) {
  if (!std::isnan(value)) return FieldTextFromFloat(value);  // "inf", "-inf"
  const auto bits = std::bit_cast<std::uint32_t>(value);
  if (bits == kFieldNan) return "nan";
  constexpr char kHex[] = "0123456789abcdef";
  std::string text = "nan:";
  // Takes the highest four bits first and keeps leading zeros, so 0x7FC00001 gives "nan:7fc00001".
  for (int shift = 28; shift >= 0; shift -= 4) text += kHex[(bits >> shift) & 0xF];
  return text;
}

void ProjectWriter::Member(std::string_view key) {
  if (m_depth == 0) return;  // the document itself
  if (!m_first) m_text += ',';
  m_first = false;
  m_text += '\n';
  m_text.append(static_cast<std::size_t>(m_depth) * 2, ' ');
  // An array's element has its comma, line and indentation but no key.
  if (key.empty()) return;
  AppendJsonString(m_text, key);
  m_text += ": ";
}

void ProjectWriter::Open(std::string_view key, char bracket) {
  Member(key);
  m_text += bracket;
  // Raised after Member, so the bracket's own line is indented at the parent's level and the
  // contents one level deeper.
  ++m_depth;
  m_first = true;
}

void ProjectWriter::Close(char bracket) {
  --m_depth;
  // An object or array without members closes on its opening line, as "{}" or "[]".
  if (!m_first) {
    m_text += '\n';
    m_text.append(static_cast<std::size_t>(m_depth) * 2, ' ');
  }
  m_text += bracket;
  // What was just closed is itself a member of its parent, so the parent's next member needs a
  // comma.
  m_first = false;
}

void ProjectWriter::BeginObject(std::string_view key) { Open(key, '{'); }
void ProjectWriter::EndObject() { Close('}'); }
void ProjectWriter::BeginArray(std::string_view key) { Open(key, '['); }
void ProjectWriter::EndArray() { Close(']'); }

void ProjectWriter::Add(std::string_view key, std::string_view text) {
  Member(key);
  AppendJsonString(m_text, text);
}

void ProjectWriter::Add(std::string_view key, int value) {
  Member(key);
  AppendFieldInt(m_text, value);
}

void ProjectWriter::Add(std::string_view key, float value) {
  Member(key);
  if (!std::isfinite(value)) {
    // JSON has no number for infinities or NaN, so they go out quoted.
    AppendJsonString(m_text, FloatJson(value));
  } else if (value == 0 && std::signbit(value)) {
    m_text += "-0.0";
  } else {
    AppendFieldFloat(m_text, value);
  }
}

std::string ProjectWriter::Finish() {
  m_text += '\n';
  // Moves the text out, which leaves m_text unspecified; nothing may be added afterwards.
  return std::move(m_text);
}
