// ShellStyle: the application's style, with icons that load no image-format plugin.
#pragma once

#include <QIcon>
#include <QProxyStyle>

// The platform's style as it is, but for the toolbar's extension button and the command links'
// arrow: the base style names their images by file, and the first size query of such an icon
// loads every image-format plugin; here the same images of Qt's own resources are read as PNG.
class ShellStyle : public QProxyStyle {
public:
  // Takes over the base style (the application's own, as it stands), so that no second style
  // is built for it.
  explicit ShellStyle(QStyle* base);

  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

private:
  mutable QIcon m_commandLink;  // read once: every command link asks for it as it is made
};
