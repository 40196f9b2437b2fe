// UTF-8, the program's text, and UTF-16, the text of Windows' calls: names at the boundary.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The length of the well-formed UTF-8 sequence at the start of text, or 0 when there is none
// (overlong forms, values above U+10FFFF and, unless allowed, surrogates are ill-formed), and
// its code point.
std::size_t DecodeUtf8(std::string_view text, char32_t& codePoint, bool allowSurrogates = false);

// How many of the last bytes begin a UTF-8 sequence that the bytes still to come may complete.
std::size_t OpenUtf8Sequence(std::string_view bytes);

// The UTF-8 of one code point, surrogates written as Utf16ToUtf8 writes them.
std::string Utf8Of(char32_t codePoint);

// The UTF-8 of UTF-16 text. A surrogate without its pair (a name Windows holds but no text can)
// gets the three bytes of its value, so that Utf8ToUtf16 gives back the very name.
std::string Utf16ToUtf8(std::u16string_view utf16);

// The UTF-16 of UTF-8 text, surrogates written as Utf16ToUtf8 writes them included; nothing
// when the bytes are not such text.
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);
