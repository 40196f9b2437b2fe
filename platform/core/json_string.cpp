// JSON's string escapes.
#include "platform/core/json_string.h"

namespace {

// Escapes text byte by byte, either as a quoted JSON string or for display in a message. The
// unsigned casts keep UTF-8 bytes from 0x80 up, negative where char is signed, from passing for
// controls.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

void AppendEscapedControl(std::string& text, char c) {
  constexpr char kHex[] = "0123456789abcdef";
  text += "\\u00";
  text += kHex[static_cast<unsigned char>(c) >> 4];
  text += kHex[c & 0xF];
}

}  // namespace

void AppendJsonString(std::string& text, std::string_view value) {
  text += '"';
  for (const char c : value) {
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      AppendEscapedControl(text, c);
    } else {
      text += c;
    }
  }
  text += '"';
}

std::string ControlsEscaped(std::string_view value) {
  std::string text;
  for (const char c : value) {
    if (IsControl(c)) {
      AppendEscapedControl(text, c);
    } else {
      text += c;
    }
  }
  return text;
}
