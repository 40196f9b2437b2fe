// CWnd: a control or window of a dialog, as the dialogs see it, over a Qt widget.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

// A CWnd wraps a widget without owning it: the widget belongs to its Qt parent. A wrapper that
// is not attached (yet) to a widget answers every question with "nothing" and ignores orders.
class CWnd {
public:
  CWnd() = default;
  CWnd(QWidget* widget, int id);
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  QWidget* widget() const;

  void EnableWindow(bool enable);
  bool IsWindowEnabled() const;

  // The text a user reads on the control: a label's or button's text, an edit's contents, a
  // group box's title, a window's caption. UTF-8.
  void SetWindowText(const std::string& utf8);
  std::string GetWindowText() const;

  // The text shown while the pointer rests on the control, below its description; UTF-8, empty
  // for none. An edit replaces it with its text whenever that text changes.
  void SetToolTip(const std::string& utf8);
  // What the control is, first in its tooltip: for a field its quantity, unit and range.
  void SetDescription(const std::string& utf8);
  std::string GetDescription() const;

  // The control identifier from the template; 0 for a window that is no control.
  int GetDlgCtrlID() const;

  // Binds this object to a control; DDX_Control does it on a dialog's first exchange.
  void Attach(QWidget* widget, int id);
  bool IsAttached() const;

private:
  QPointer<QWidget> m_widget;
  int m_id = 0;
};

// The top-level window of wnd's widget, which owns the boxes and dialogs wnd opens; nullptr
// for no window.
QWidget* WindowOf(const CWnd* wnd);
