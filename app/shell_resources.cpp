// Registration of tavo.qrc, which lives in this static library, and the icons it holds.
#include "app/shell_resources.h"

#include <QStringList>
#include <QtCore/qglobal.h>

#include "platform/gui/png_image.h"
#include "res/main_toolbar.h"

void InitShellResources() { Q_INIT_RESOURCE(tavo); }

QIcon CommandIcon(const char* name) {
  QStringList paths;
  for (int size : kCommandIconSizes)
    paths << QStringLiteral(":/icons/%1_%2.png").arg(QLatin1String(name)).arg(size);
  return PngIcon(paths);
}
