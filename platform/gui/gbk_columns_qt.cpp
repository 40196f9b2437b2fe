// GbkColumns on Qt's converter (ICU behind it).
#include "platform/gui/gbk_columns.h"

#include <QString>
#include <QStringEncoder>

int GbkColumns(char32_t codePoint) {
  // Opened at the first character asked about: opening it loads the converter library (ICU).
  static QStringEncoder gbk("GBK", QStringConverter::Flag::Stateless);
  gbk.resetState();
  const QByteArray bytes = gbk.encode(QString::fromUcs4(&codePoint, 1));
  return !gbk.isValid() || gbk.hasError() || bytes.size() != 2 ? 1 : 2;
}
