// The system's GBK (code page 936) encoder behind Utf8ToGbk: glibc's iconv on Linux, the
// code-page calls on Windows. The same file defines GbkToUtf8 on the same converter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The GBK bytes of well-formed UTF-8; nothing when a character has no GBK form.
std::optional<std::string> EncodeGbk(std::string_view utf8);
