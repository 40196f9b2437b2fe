// DesktopUrlOpener: the desktop's own opener, through QDesktopServices on every system.
#pragma once

#include "app/system/url_opener.h"

class DesktopUrlOpener : public UrlOpener {
public:
  bool OpenUrl(const QUrl& url) override;
};
