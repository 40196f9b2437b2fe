// DecodeGbkText: the bytes of a GBK text file as the text they hold, for showing it.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

// Nothing when the bytes are not GBK text: a NUL byte, or a sequence that does not decode.
std::optional<QString> DecodeGbkText(std::string_view bytes);
