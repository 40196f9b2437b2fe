// GbkColumns on Windows' code page 936, through the core's encoder: Qt built without ICU, as it
// is for Windows, has no GBK converter of its own.
#include "platform/gui/gbk_columns.h"

#include <QByteArray>
#include <QString>
#include <string_view>

#include "platform/core/gbk.h"

int GbkColumns(char32_t codePoint) {
  const QByteArray utf8 = QString::fromUcs4(&codePoint, 1).toUtf8();
  const auto gbk = Utf8ToGbk(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
  return gbk && gbk->size() == 2 ? 2 : 1;
}
