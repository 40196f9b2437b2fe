// PNG images and icons read by Qt's built-in PNG reader alone.
#include "platform/gui/png_image.h"

#include <QImageReader>

// Reads images with the format fixed to PNG and detection off, so a file of another format gives a
// null pixmap; an icon gathers the images that could be read and stays null without one.
QPixmap ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

QIcon PngIcon(const QStringList& paths) {
  QIcon icon;
  for (const QString& path : paths) {
    const QPixmap pixmap = ReadPng(path);
    if (!pixmap.isNull()) icon.addPixmap(pixmap);
  }
  return icon;
}

QIcon ResourceIcon(const QString& name) {
  // The name "5" leads to icon5_16.png and icon5_32.png.
  const QString stem = QStringLiteral(":/icons/icon") + name;
  return PngIcon({stem + QStringLiteral("_16.png"), stem + QStringLiteral("_32.png")});
}
