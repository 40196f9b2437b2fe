// Utf8ToGbk on Qt's converters (ICU behind them); an encoder Qt cannot provide is a failure.
#include "platform/core/gbk.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  // Stateless: a sequence cut off at the end is an error, not held back for a next call.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                     QStringConverter::Flag::ConvertInitialBom);
  const QString text = decoder.decode(QByteArrayView(utf8.data(), utf8.size()));
  if (decoder.hasError()) return std::nullopt;

  QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
  if (!encoder.isValid()) return std::nullopt;
  const QByteArray bytes = encoder.encode(text);
  if (encoder.hasError()) return std::nullopt;
  return std::string(bytes.constData(), bytes.size());
}
