// DecodeFileText: the bytes of a text file as the text they hold, for showing it.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

// UTF-8 when the bytes are valid UTF-8 (a byte-order mark is then not part of the text), GBK
// otherwise: the rule tavo-calc reads its tables by (platform/core/text_encoding.h). Nothing
// for bytes that hold a NUL, which no text file does, or that are not valid GBK.
std::optional<QString> DecodeFileText(std::string_view bytes);
