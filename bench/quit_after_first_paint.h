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
//
// Running so, it writes at the end "peak_kib N", the process's peak resident
// memory, and "pcre2_kib N", how much of the regular-expression engine's
// library it holds in memory (a few pages unless an expression was compiled).
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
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
    // Reading the kernel's accounts costs more than many a start-up step.
    if (runMs > 0) QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, &QuitAfterFirstPaint::printMemory);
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
  // From the kernel's accounts of this process, in KiB.
  static void printMemory() {
    long long peak = 0, pcre2 = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
      for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) peak = line.mid(6).trimmed().split(' ').value(0).toLongLong();
      }
    }
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (maps.open(QIODevice::ReadOnly)) {
      bool inPcre2 = false;
      for (const QByteArray& line : maps.readAll().split('\n')) {
        const QByteArray first = line.left(line.indexOf(' '));
        // A mapping's first line starts with its addresses, each field's with its name and a colon.
        if (!first.endsWith(':')) {
          inPcre2 = line.contains("libpcre2-16");
        } else if (inPcre2 && first == "Rss:") {
          pcre2 += line.mid(4).trimmed().split(' ').value(0).toLongLong();
        }
      }
    }
    std::printf("peak_kib %lld\npcre2_kib %lld\n", peak, pcre2);
    std::fflush(stdout);
  }

  int runMs = 0;
  bool painted = false;
};

}  // namespace bench
