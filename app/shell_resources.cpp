// Registration of tavo.qrc, which lives in this static library.
#include "app/shell_resources.h"

#include <QtCore/qglobal.h>

void InitShellResources() { Q_INIT_RESOURCE(tavo); }
