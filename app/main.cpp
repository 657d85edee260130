// TAVI's entry point. Every way the program ends but UnInstall goes through
// the main window's close.
#include <QApplication>

#include "app/character_type.h"
#include "app/close_on_signals.h"
#include "app/command_line.h"
#include "app/descriptor_limit.h"
#include "app/display.h"
#include "app/startup.h"

int main(int argc, char** argv) {
  app::chooseUtf8CharacterType();
  app::holdCloseSignals();
  app::raiseDescriptorLimit();
  if (const auto status = app::answerCommandLine(argc, argv)) return *status;
  if (const auto status = app::refuseWithoutDescriptors(argc, argv)) return *status;
  if (const auto status = app::prepareDisplay(argc, argv)) return *status;
  // Ties the window to its menu entry, named after the AppStream id: on
  // Wayland the compositor finds the window's icon through it.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tavi.tavi"));
  QApplication application(argc, argv);
  app::displayOpened();
  return app::run(application);
}
