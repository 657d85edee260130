// TAVI's entry point. Every way the program ends but UnInstall goes through
// the main window's close.
#include <QApplication>

#include "app/startup.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return app::run(application);
}
