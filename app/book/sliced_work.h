// SlicedWork: long work of the window done on the GUI thread a slice at a time from its event
// loop, under a progress dialog owned by the window with 取消 and a busy pointer, so that the
// window goes on painting and its timers firing meanwhile.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>

class QWidget;

class SlicedWork {
public:
  // How far the work is: a line under the dialog's label, and the count done of the total.
  struct Progress {
    QString line;
    std::size_t done = 0;
    std::size_t total = 0;
  };

  // The dialog, modal to parent, shows once the work has taken longer than a moment.
  SlicedWork(QWidget* parent, QString label);

  // Calls step until it answers false (the work is done) or the user stops the work, and shows
  // progress after each step. True when the work was done, false when it was stopped.
  bool Run(const std::function<bool()>& step, const std::function<Progress()>& progress);

private:
  QWidget* m_parent;
  QString m_label;
};
