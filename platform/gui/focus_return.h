// FocusReturn: gives the keyboard focus back, when a modal window it outlives has closed, to the
// control that had it, in its window made active again: the system's own dialogs leave the focus
// nowhere once cancelled.
#pragma once

#include <QPointer>
#include <QWidget>

class FocusReturn {
public:
  // The control that has the focus now, else owner's window (which may be nullptr).
  explicit FocusReturn(QWidget* owner);
  ~FocusReturn();
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

private:
  QPointer<QWidget> m_focus;
};
