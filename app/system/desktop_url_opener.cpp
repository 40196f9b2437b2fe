// The desktop opens the document in the program it associates with its type.
#include "app/system/desktop_url_opener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopUrlOpener::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }
