// A real click on X11: xdotool moves the pointer and clicks through the server.
#include "tests/support/real_input.h"

#include <QProcess>
#include <QStringList>

bool RealClick(QPoint global, MouseButton button) {
  const QString number = button == MouseButton::Left ? QStringLiteral("1") : QStringLiteral("3");
  return QProcess::execute(QStringLiteral("xdotool"),
                           {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                            QString::number(global.x()), QString::number(global.y()),
                            QStringLiteral("click"), number}) == 0;
}
