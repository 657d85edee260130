// Ends the program after a widget's first paint, so that a process timed
// from outside measures start-up to the first painted frame. The moment that
// frame is done is written to standard output as "first_paint_ns N", N in
// nanoseconds of the system's real-time clock, for a timer outside the
// process to subtract its own start stamp from.
//
// Started with "--run-ms MS", the program instead keeps running until MS
// milliseconds after this object was made, as a player's game does, so that
// its peak memory includes whatever the first moments after the first paint
// add; it still stamps the first paint.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

// The MS of "--run-ms MS" among the arguments, or 0 when there is none.
inline int runMilliseconds(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--run-ms") == 0) return std::atoi(argv[i + 1]);
  }
  return 0;
}

class QuitAfterFirstPaint : public QObject {
 public:
  QuitAfterFirstPaint(QWidget& widget, int runMs) : QObject(&widget), runMs(runMs) {
    widget.installEventFilter(this);
    if (runMs > 0) QTimer::singleShot(runMs, qApp, [] { QCoreApplication::exit(0); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted) {
      painted = true;
      // After the paint has been handed to the screen, not inside it.
      QTimer::singleShot(0, qApp, [this] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first_paint_ns %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        if (runMs <= 0) QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  int runMs = 0;
  bool painted = false;
};

}  // namespace bench
