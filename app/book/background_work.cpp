// The work on a QThread; the GUI thread waits in an event loop of its own, reading the progress
// the work leaves in atomics on a timer, so that neither side waits for the other.
#include "app/book/background_work.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>

#include "app/shell/shell_translation.h"
#include "res/shell_resource_ids.h"

namespace {

// Shorter work shows no dialog at all; the pointer says it is busy from the start.
constexpr int kShowAfterMs = 400;
constexpr std::chrono::milliseconds kProgressInterval{100};

}  // namespace

BackgroundWork::BackgroundWork(QWidget* parent, QString label)
    : m_parent(parent), m_label(std::move(label)) {}

bool BackgroundWork::Run(const std::function<void(const PageProgress&)>& work) {
  std::atomic<bool> stop{false};
  std::atomic<std::size_t> drawn{0};
  std::atomic<std::size_t> pages{0};
  QProgressDialog dialog(m_label, ShellResString(IDS_ANSWER_CANCEL), 0, 0, m_parent);
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setMinimumDuration(kShowAfterMs);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&stop] { stop = true; });

  const std::unique_ptr<QThread> thread(QThread::create([&] {
    work([&](std::size_t done, std::size_t of) {
      drawn = done;
      pages = of;
      return !stop;
    });
  }));
  QEventLoop loop;
  QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
  QTimer progress;
  progress.setInterval(kProgressInterval);
  QObject::connect(&progress, &QTimer::timeout, &dialog, [&] {
    if (pages == 0 || stop) return;
    dialog.setMaximum(static_cast<int>(pages));
    dialog.setValue(static_cast<int>(drawn));
  });
  QApplication::setOverrideCursor(Qt::BusyCursor);
  progress.start();
  thread->start();
  loop.exec();
  thread->wait();
  QApplication::restoreOverrideCursor();
  return !stop;
}
