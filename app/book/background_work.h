// BackgroundWork: long work of the window (a book of thousands of pages) run off the GUI thread,
// with a progress dialog that shows how far it is and can stop it.
#pragma once

#include <QString>
#include <functional>

#include "app/book/book_pdf.h"

class QWidget;

// The dialog, owned by parent and modal to it, shows once the work has taken longer than a
// moment; meanwhile the GUI thread goes on with its events, its timers and painting included.
class BackgroundWork {
public:
  BackgroundWork(QWidget* parent, QString label);

  // Runs work on a thread of its own. work tells its progress to the PageProgress it is given,
  // which answers false once the user has pressed 取消. Returns when the thread has ended: true
  // when the work ran to its end, false when it was stopped.
  bool Run(const std::function<void(const PageProgress&)>& work);

private:
  QWidget* m_parent;
  QString m_label;
};
