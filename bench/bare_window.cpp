// The floor for the start-up benchmark: the barest Qt main window of the
// same size, with a menu bar, that paints once and ends.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include "bench/quit_after_first_paint.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu("(&G)ame");
  auto* central = new QWidget;
  central->setFixedSize(194, 236);
  window.setCentralWidget(central);
  bench::QuitAfterFirstPaint quit(*central);
  window.show();
  return application.exec();
}
