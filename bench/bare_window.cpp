// The floor for the start-up benchmark: the barest Qt main window of the
// same size, with a menu bar, that paints once and ends (or with "--run-ms MS"
// runs on for MS milliseconds after start).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include "bench/quit_after_first_paint.h"

int main(int argc, char** argv) {
  const int runMs = bench::runMilliseconds(argc, argv);
  QApplication application(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu("(&G)ame");
  auto* central = new QWidget;
  central->setFixedSize(194, 236);
  window.setCentralWidget(central);
  bench::QuitAfterFirstPaint quit(*central, runMs);
  window.show();
  return application.exec();
}
