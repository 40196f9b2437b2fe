// The conversions between the program's UTF-8 texts and the GBK bytes of its files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The GBK (code page 936) bytes of a UTF-8 text; nothing when the text is not valid UTF-8 or
// holds a character that GBK cannot represent (no character is silently replaced).
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

// The UTF-8 text of GBK bytes; nothing when they are not valid GBK (a byte pair GBK does not
// define, a lead byte cut off at the end).
std::optional<std::string> GbkToUtf8(std::string_view gbk);

// Whether the bytes are well-formed UTF-8: no overlong form, no surrogate, nothing past U+10FFFF.
bool IsUtf8(std::string_view bytes);
