// The widget that stands for each kind of template control, with the control's styles applied.
#include "platform/gui/control_widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/gui/field_tool_tip.h"
#include "platform/gui/notifying_list_widget.h"
#include "platform/gui/png_image.h"
#include "platform/gui/template_group_box.h"
#include "platform/gui/template_radio_button.h"

namespace {

// Builds the widget for one template control in two stages. CreateByKind picks a builder that
// makes the widget and applies the styles peculiar to its kind; CreateControlWidget then sets what
// the kinds have in common: object name, focus policy and enabled state. That order matters, since
// the second stage replaces the focus policy a widget was constructed with. Nothing is kept here
// between calls, and the parent given to the constructors owns the result.
constexpr int kIconPixels = 32;  // the platform's large icon, which an icon control shows

// One common bit is enough: a style of several bits counts as present when just one of them is
// set.
bool Has(const ControlTemplate& control, unsigned style) { return (control.styles & style) != 0; }

QString TextOf(const ControlTemplate& control) {
  // A null text becomes an empty one, so the builders pass the result on unchecked.
  return QString::fromUtf8(control.text != nullptr ? control.text : "");
}

QWidget* CreatePushButton(const ControlTemplate& control, QWidget* parent) {
  auto* button = new QPushButton(TextOf(control), parent);
  button->setAutoDefault(true);  // a focused push button answers Enter
  return button;
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(Has(control, kReadOnly));
  edit->setFrame(Has(control, kBorder));
  edit->setText(TextOf(control));
  // A value wider than its field, or one scrolled out of view, can still be read whole.
  FieldToolTip::Of(*edit);
  return edit;
}

// Static texts wrap at word and ideograph boundaries and sit at the top of their rectangle.
QWidget* CreateStatic(const ControlTemplate& control, QWidget* parent) {
  auto* label = new QLabel(TextOf(control), parent);
  // Left to detect the format itself, QLabel would render a text that looks like markup as rich
  // text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment((Has(control, kCenter) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  return label;
}

QWidget* CreateListBox(const ControlTemplate& control, QWidget* parent) {
  auto* list = new NotifyingListWidget(parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // While sorting is on, an added item goes to its sorted place, so its row need not follow the
  // order of insertion.
  list->setSortingEnabled(!Has(control, kNoSort));
  list->setUniformItemSizes(true);
  list->setFrameShape(Has(control, kBorder) ? QFrame::StyledPanel : QFrame::NoFrame);
  // Without kVScroll the bar is hidden, yet the list still scrolls by keys and wheel.
  list->setVerticalScrollBarPolicy(Has(control, kVScroll) ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return list;
}

// The application's icon that the text names.
QWidget* CreateIcon(const ControlTemplate& control, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setPixmap(ResourceIcon(TextOf(control)).pixmap(kIconPixels, kIconPixels));
  return label;
}

QWidget* CreateByKind(const ControlTemplate& control, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
      return CreatePushButton(control, parent);
    case ControlKind::Edit:
      return CreateEdit(control, parent);
    case ControlKind::Static:
      return CreateStatic(control, parent);
    case ControlKind::GroupBox:
      return new TemplateGroupBox(TextOf(control), parent);
    case ControlKind::RadioButton:
      return new TemplateRadioButton(TextOf(control), parent);
    case ControlKind::ListBox:
      return CreateListBox(control, parent);
    case ControlKind::Icon:
      return CreateIcon(control, parent);
  }
  // Reached for a kind value that no case names; CreateControlWidget uses the result without a
  // null check.
  return new QWidget(parent);
}

// Kinds not listed count as focusable, so a new kind of passive control has to be added here.
bool TakesFocus(ControlKind kind) {
  switch (kind) {
    case ControlKind::Static:
    case ControlKind::GroupBox:
    case ControlKind::Icon:
      return false;
    default:
      return true;
  }
}

}  // namespace

QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent) {
  QWidget* widget = CreateByKind(control, parent);
  // Controls with IDC_STATIC stay unnamed and can't be looked up by number; one with identifier
  // 1001 is found as "1001".
  if (control.id != IDC_STATIC) widget->setObjectName(QString::number(control.id));
  if (!TakesFocus(control.kind)) {
    widget->setFocusPolicy(Qt::NoFocus);
  } else {
    widget->setFocusPolicy(Has(control, kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
  }
  widget->setEnabled(!Has(control, kDisabled));
  return widget;
}

void FocusAndSelect(QWidget* control) {
  // Focus given for this reason doesn't make a line edit select its text, as Tab does, hence the
  // explicit selectAll.
  control->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
}
