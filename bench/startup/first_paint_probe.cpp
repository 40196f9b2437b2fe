// A library preloaded into a Qt program under measurement: when the program's main window has
// painted for the first time it prints the clock and the peak resident memory, then ends the
// program as its own File Exit would. The programs themselves carry no measuring code.
#include <sys/resource.h>
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

class FirstPaintProbe : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
      QWidget* window = static_cast<QWidget*>(watched)->window();
      if (qobject_cast<QMainWindow*>(window) != nullptr) {
        m_seen = true;
        // Reported once the whole window has painted and been flushed, not at its first widget.
        QTimer::singleShot(0, window, [window] { Report(window); });
      }
    }
    return false;
  }

private:
  static void Report(QWidget* window) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first_paint_ns=%lld%09ld max_rss_kb=%ld\n", static_cast<long long>(now.tv_sec),
                now.tv_nsec, usage.ru_maxrss);
    std::fflush(stdout);
    window->close();
  }

  bool m_seen = false;
};

void InstallProbe() { qApp->installEventFilter(new FirstPaintProbe(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
