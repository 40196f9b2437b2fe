// PNG images and icons read by Qt's built-in PNG reader alone.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStringList>

// Reading by name lets Qt ask every image-format plugin whether it knows the file, which loads
// them all (svg, gif, ico, jpeg with their libraries); these read the file as PNG and nothing
// else. A file that is no PNG gives a null pixmap, and an icon without that size.
QPixmap ReadPng(const QString& path);
QIcon PngIcon(const QStringList& paths);

// The application's icon of this name: its images ":/icons/icon<name>_16.png" and "_32.png".
QIcon ResourceIcon(const QString& name);
