// DecodeGbkText on Windows' code page 936, through the core's decoder: Qt built without ICU, as
// it is for Windows, has no GBK converter of its own.
#include "platform/gui/gbk_text.h"

#include "platform/core/gbk.h"

std::optional<QString> DecodeGbkText(std::string_view bytes) {
  const std::optional<std::string> utf8 = GbkToUtf8(bytes);
  if (!utf8) return std::nullopt;
  return QString::fromUtf8(utf8->data(), static_cast<qsizetype>(utf8->size()));
}
