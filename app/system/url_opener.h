// UrlOpener: how the program hands a document to the desktop's browser or viewer; tests stand in
// for the desktop.
#pragma once

class QUrl;

class UrlOpener {
public:
  virtual ~UrlOpener() = default;
  // False when the desktop could not open it.
  virtual bool OpenUrl(const QUrl& url) = 0;
};
