// Utf8ToGbk: the conversion of the program's UTF-8 texts into the GBK bytes its files hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The GBK (code page 936) bytes of a UTF-8 text; nothing when the text is not valid UTF-8 or
// holds a character that GBK cannot represent (no character is silently replaced).
std::optional<std::string> Utf8ToGbk(std::string_view utf8);
