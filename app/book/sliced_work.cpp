// A timer without interval gives each slice its own turn of the event loop: input, painting and
// other timers are handled between two slices.
#include "app/book/sliced_work.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "app/shell/shell_translation.h"
#include "res/shell_resource_ids.h"

namespace {

constexpr int kShowAfterMs = 500;

int ProgressValue(std::size_t count) {
  return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

}  // namespace

SlicedWork::SlicedWork(QWidget* parent, QString label)
    : m_parent(parent), m_label(std::move(label)) {}

bool SlicedWork::Run(const std::function<bool()>& step, const std::function<Progress()>& progress) {
  QProgressDialog dialog(m_label, ShellResString(IDS_ANSWER_CANCEL), 0, 0, m_parent);
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setMinimumDuration(kShowAfterMs);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  QEventLoop loop;
  bool done = false;
  bool inStep = false;  // the modal dialog's setValue handles events, this timer's too
  QTimer slices;
  slices.setInterval(0);
  QObject::connect(&slices, &QTimer::timeout, &loop, [&] {
    if (inStep) return;
    if (dialog.wasCanceled() || !step()) {
      done = !dialog.wasCanceled();
      loop.quit();
      return;
    }
    inStep = true;
    const Progress now = progress();
    dialog.setLabelText(now.line.isEmpty() ? m_label : m_label + u'\n' + now.line);
    dialog.setMaximum(ProgressValue(now.total));
    dialog.setValue(ProgressValue(now.done));
    inStep = false;
  });
  QObject::connect(&dialog, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  slices.start();
  loop.exec();
  QApplication::restoreOverrideCursor();
  return done;
}
