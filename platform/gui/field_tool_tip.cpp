// FieldToolTip: a control's tooltip in two parts, what the control is and what it holds now.
#include "platform/gui/field_tool_tip.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTextLayout>
#include <QToolTip>

namespace {

// Found by its name: the class has no meta-object of its own for findChild to tell it by.
constexpr char kObjectName[] = "tavo-field-tool-tip";

// A shown line holds about 64 Latin letters or 32 ideographs of the tooltip's font.
constexpr int kLineLetters = 64;

// The tip with its long lines broken where the tooltip's font has them reach the line width, at
// a space or between ideographs; a plain tooltip would show each of them on one line.
QString Wrapped(const QString& tip) {
  const QFont font = QToolTip::font();
  const qreal width = QFontMetricsF(font).horizontalAdvance(QLatin1Char('x')) * kLineLetters;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QStringList lines;
  for (const QString& paragraph : tip.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    if (paragraph.isEmpty()) lines.append(QString());
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

FieldToolTip& FieldToolTip::Of(QWidget& control) {
  if (auto* tip = control.findChild<QObject*>(kObjectName, Qt::FindDirectChildrenOnly)) {
    return *static_cast<FieldToolTip*>(tip);
  }
  return *new FieldToolTip(control);
}

FieldToolTip::FieldToolTip(QWidget& control) : QObject(&control), m_control(control) {
  setObjectName(kObjectName);
  control.installEventFilter(this);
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

bool FieldToolTip::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &m_control || event->type() != QEvent::ToolTip) return false;
  const QString tip = m_control.toolTip();
  if (tip.isEmpty()) return false;
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Wrapped(tip), &m_control);
  return true;
}
