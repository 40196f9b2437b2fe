// DecodeGbkText: the bytes of a GBK text as the text they hold.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

// Nothing when the bytes are not GBK text: a sequence that does not decode.
std::optional<QString> DecodeGbkText(std::string_view bytes);
