// The texts of res/ in the user's language.
#include "platform/gui/shell_text.h"

#include <QByteArray>
#include <QCoreApplication>

#include "res/string_table.h"

QString ShellText(std::string_view source) {
  const QByteArray text(source.data(), static_cast<qsizetype>(source.size()));
  return QCoreApplication::translate(kShellContext, text.constData());
}

QString ShellResString(int id) { return ShellText(LoadResString(id)); }
