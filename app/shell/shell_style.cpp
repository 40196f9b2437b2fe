// ShellStyle: the application's style, with icons that load no image-format plugin.
#include "app/shell/shell_style.h"

#include <QGuiApplication>
#include <QWidget>

#include "platform/gui/png_image.h"

namespace {

// Makes one resource path per size, so stem "left" with size 16 ends in "left-16.png", and hands
// them all to PngIcon as one icon.
QIcon QtImages(const char* stem, std::initializer_list<int> sizes) {
  QStringList paths;
  for (int size : sizes) {
    paths << QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                 .arg(QLatin1String(stem))
                 .arg(size);
  }
  return PngIcon(paths);
}

}  // namespace

ShellStyle::ShellStyle(QStyle* base) : QProxyStyle(base) {}

QIcon ShellStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                               const QWidget* widget) const {
  // The widget is null by default; the application's direction then decides which way the arrows
  // point.
  const Qt::LayoutDirection direction =
      widget != nullptr ? widget->layoutDirection() : QGuiApplication::layoutDirection();
  switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton:
      return direction == Qt::RightToLeft ? QtImages("toolbar-ext-h-rtl", {8, 16, 32})
                                          : QtImages("toolbar-ext-h", {8, 16, 32});
    case SP_ToolBarVerticalExtensionButton:
      return QtImages("toolbar-ext-v", {5, 10, 20});
    case SP_CommandLink:
      // Returns before the cache is touched, so m_commandLink only ever holds the "right" image
      // and widgets of both directions can share one style.
      if (direction == Qt::RightToLeft) return QtImages("left", {16, 32, 128});
      if (m_commandLink.isNull()) m_commandLink = QtImages("right", {16, 32, 128});
      return m_commandLink;
    default:
      // Every other icon stays the base style's own.
      return QProxyStyle::standardIcon(standardIcon, option, widget);
  }
}
