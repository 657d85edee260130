// Starts TAVI: the shared state, the settings store and the main window,
// then the game, whose first clock stop brings the window up.
#include <QApplication>

#include "app/settings.h"
#include "game/app_state.h"
#include "ui/main_form.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  game::AppState state;
  app::Settings settings(state);
  ui::MAIN_FORM window(state, settings);
  window.game().Game_Init();
  window.Form_Load();
  return application.exec();
}
