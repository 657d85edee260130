// One copy of the game as far as the store sees it, for the test of copies
// ending together: it reads the store at its start, says "ready", and on a
// byte from standard input waits the given microseconds, then saves its
// window's place and its record as an exit does, telling why a save failed
// on standard error.
// usage: tavi-store-copy LEVEL NAME SECONDS PLACE DELAY_US
#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "game/app_state.h"
#include "store/settings.h"

int main(int argc, char** argv) {
  if (argc != 6) return 2;
  QApplication application(argc, argv);
  game::AppState state;
  store::Settings settings(state);
  settings.Setting_Read();
  QWidget window;
  window.move(std::atoi(argv[4]), 200);
  std::puts("ready");
  std::fflush(stdout);
  char go = 0;
  if (::read(0, &go, 1) != 1) return 2;
  ::usleep(static_cast<useconds_t>(std::atoi(argv[5])));

  const int level = std::atoi(argv[1]);
  state.HiScore_Name[level] = argv[2];
  state.HiScore_Data[level] = static_cast<std::int16_t>(std::atoi(argv[3]));
  state.Setting_Changed = true;
  settings.Position_Save(window, "Main_Left", "Main_Top");
  settings.Setting_Save();
  if (!settings.writeFailed()) return 0;
  std::fprintf(stderr, "%s\n", settings.failureReason().toLocal8Bit().constData());
  return 1;
}
