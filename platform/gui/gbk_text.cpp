// DecodeGbkText on Qt's converter (ICU behind it); a decoder Qt cannot provide is a failure.
#include "platform/gui/gbk_text.h"

#include <QByteArrayView>
#include <QStringDecoder>

std::optional<QString> DecodeGbkText(std::string_view bytes) {
  QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
  if (!decoder.isValid()) return std::nullopt;
  QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (decoder.hasError()) return std::nullopt;
  return text;
}
