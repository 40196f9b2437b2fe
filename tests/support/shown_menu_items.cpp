// The menu drawn once with a style that notes each item's text before drawing it.
#include "tests/support/shown_menu_items.h"

#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// Notes the text, then passes the call on to the base style, so drawing goes on as usual.
class ItemTextRecorder : public QProxyStyle {
public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item != nullptr &&
        item->menuItemType != QStyleOptionMenuItem::Separator) {
      m_texts << item->text;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

  // Mutable because drawControl is const.
  mutable QStringList m_texts;
};

}  // namespace

// Grabbing renders the menu into a pixmap without opening it, which sends its items through the
// recorder.
QStringList ShownMenuItems(QMenu& menu) {
  ItemTextRecorder recorder;
  menu.setStyle(&recorder);
  menu.adjustSize();
  menu.grab();
  // setStyle takes no ownership, so the menu must let go of the recorder before it goes out of
  // scope.
  menu.setStyle(nullptr);
  return recorder.m_texts;
}
