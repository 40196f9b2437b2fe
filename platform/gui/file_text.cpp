// DecodeFileText: the core's judgement of the encoding, then Qt's UTF-8 or the GBK decoder.
#include "platform/gui/file_text.h"

#include "platform/core/text_encoding.h"
#include "platform/gui/gbk_text.h"

namespace {
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

std::optional<QString> DecodeFileText(std::string_view bytes) {
  // A file that holds a NUL is some other kind of file.
  if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
  if (EncodingOfText(bytes) == TextEncoding::Gbk) return DecodeGbkText(bytes);
  if (bytes.starts_with(kUtf8ByteOrderMark)) bytes.remove_prefix(kUtf8ByteOrderMark.size());
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
