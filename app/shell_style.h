// ShellStyle: the application's style, with icons that load no image-format plugin.
#pragma once

#include <QProxyStyle>

// The platform's style as it is, but for the toolbar's extension button: the base style names
// its images by file, and the first size query of such an icon loads every image-format plugin;
// here the same images of Qt's own resources are read as PNG.
class ShellStyle : public QProxyStyle {
public:
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};
