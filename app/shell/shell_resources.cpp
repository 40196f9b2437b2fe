// Registration of tavo.qrc, which lives in this static library, and the icons it holds.
#include "app/shell/shell_resources.h"

#include <QtCore/qglobal.h>
#include <vector>

#include "platform/gui/png_icon_engine.h"
#include "res/main_toolbar.h"

void InitShellResources() { Q_INIT_RESOURCE(tavo); }

QIcon CommandIcon(const char* name) {
  std::vector<PngIconEngine::Image> images;
  for (int size : kCommandIconSizes)
    images.push_back(
        {size, QStringLiteral(":/icons/%1_%2.png").arg(QLatin1String(name)).arg(size)});
  return QIcon(new PngIconEngine(std::move(images)));
}
