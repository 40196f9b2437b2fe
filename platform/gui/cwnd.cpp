// CWnd: a control or window of a dialog over a Qt widget.
#include "platform/gui/cwnd.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/gui/field_tool_tip.h"

namespace {

// Passes a dialog's UTF-8 calls on to a Qt widget and converts the texts both ways, by length, so
// that an embedded NUL doesn't cut them. The widget is held in a QPointer, which becomes null when
// Qt destroys it, so the methods test it at each use. Tooltip and description are kept by the
// control's FieldToolTip, not here.
QString FromUtf8(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

CWnd::CWnd(QWidget* widget, int id) : m_widget(widget), m_id(id) {}

CWnd::~CWnd() = default;

QWidget* CWnd::widget() const { return m_widget; }

void CWnd::EnableWindow(bool enable) {
  if (m_widget) m_widget->setEnabled(enable);
}

// Also false while a parent widget is disabled, even after EnableWindow(true).
bool CWnd::IsWindowEnabled() const { return m_widget && m_widget->isEnabled(); }

void CWnd::SetWindowText(const std::string& utf8) {
  const QString text = FromUtf8(utf8);
  // A null widget fails each cast and the last test too, so the call does nothing.
  if (auto* edit = qobject_cast<QLineEdit*>(m_widget)) {
    edit->setText(text);
    edit->setCursorPosition(
        0);  // a text set by program shows from its start, not scrolled to its end
  } else if (auto* label = qobject_cast<QLabel*>(m_widget)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(m_widget)) {
    button->setText(text);
  } else if (auto* box = qobject_cast<QGroupBox*>(m_widget)) {
    box->setTitle(text);
  } else if (m_widget) {
    m_widget->setWindowTitle(text);
  }
}

std::string CWnd::GetWindowText() const {
  QString text;
  // Same order of casts as in SetWindowText, so a text is read from the property it was written
  // to.
  if (auto* edit = qobject_cast<QLineEdit*>(m_widget)) {
    text = edit->text();
  } else if (auto* label = qobject_cast<QLabel*>(m_widget)) {
    text = label->text();
  } else if (auto* button = qobject_cast<QAbstractButton*>(m_widget)) {
    text = button->text();
  } else if (auto* box = qobject_cast<QGroupBox*>(m_widget)) {
    text = box->title();
  } else if (m_widget) {
    text = m_widget->windowTitle();
  }
  return text.toStdString();
}

void CWnd::SetToolTip(const std::string& utf8) {
  if (m_widget) FieldToolTip::Of(*m_widget).SetDetail(FromUtf8(utf8));
}

void CWnd::SetDescription(const std::string& utf8) {
  if (m_widget) FieldToolTip::Of(*m_widget).SetDescription(FromUtf8(utf8));
}

std::string CWnd::GetDescription() const {
  // Of creates the FieldToolTip if the control has none, so even this read can add a child object
  // to it.
  return m_widget ? FieldToolTip::Of(*m_widget).Description().toStdString() : std::string();
}

int CWnd::GetDlgCtrlID() const { return m_id; }

void CWnd::Attach(QWidget* widget, int id) {
  // The widget bound before is released, not deleted.
  m_widget = widget;
  m_id = id;
}

// Turns false again once the widget is destroyed, while m_id keeps its value.
bool CWnd::IsAttached() const { return !m_widget.isNull(); }

QWidget* WindowOf(const CWnd* wnd) {
  return wnd != nullptr && wnd->widget() != nullptr ? wnd->widget()->window() : nullptr;
}
