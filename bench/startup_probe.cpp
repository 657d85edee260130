// The game as it ships, ending right after the main window's first paint, so
// that a process timed from outside measures start-up to the first frame;
// with "--run-ms MS" it runs on for MS milliseconds after start.
#include <QApplication>

#include "app/startup.h"
#include "bench/quit_after_first_paint.h"
#include "ui/main_form.h"

int main(int argc, char** argv) {
  const int runMs = bench::runMilliseconds(argc, argv);
  QApplication application(argc, argv);
  return app::run(application,
                  [runMs](ui::MAIN_FORM& window) { new bench::QuitAfterFirstPaint(window.surface(), runMs); });
}
