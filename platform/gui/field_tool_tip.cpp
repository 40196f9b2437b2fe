// FieldToolTip: a control's tooltip in two parts, what the control is and what it holds now.
#include "platform/gui/field_tool_tip.h"

#include <QLineEdit>
#include <QStringList>

namespace {

// Found by its name: the class has no meta-object of its own for findChild to tell it by.
constexpr char kObjectName[] = "tavo-field-tool-tip";

}  // namespace

FieldToolTip& FieldToolTip::Of(QWidget& control) {
  if (auto* tip = control.findChild<QObject*>(kObjectName, Qt::FindDirectChildrenOnly)) {
    return *static_cast<FieldToolTip*>(tip);
  }
  return *new FieldToolTip(control);
}

FieldToolTip::FieldToolTip(QWidget& control) : QObject(&control), m_control(control) {
  setObjectName(kObjectName);
  if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
    m_detail = edit->text();
    connect(edit, &QLineEdit::textChanged, this, &FieldToolTip::SetDetail);
  } else {
    m_detail = control.toolTip();
  }
}

void FieldToolTip::SetDescription(const QString& description) {
  m_description = description;
  Show();
}

QString FieldToolTip::Description() const { return m_description; }

void FieldToolTip::SetDetail(const QString& detail) {
  m_detail = detail;
  Show();
}

void FieldToolTip::Show() {
  QStringList parts;
  for (const QString& part : {m_description, m_detail}) {
    if (!part.isEmpty()) parts.append(part);
  }
  m_control.setToolTip(parts.join(QLatin1Char('\n')));
}
