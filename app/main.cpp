// Starts TAVI: the help file, the shared state, the settings store and the
// main window, then the game, whose first clock stop brings the window up.
// Every way the program ends but UnInstall goes through the window's close.
#include <QApplication>
#include <QSessionManager>

#include "app/close_on_signals.h"
#include "app/settings.h"
#include "dialogs/help.h"
#include "game/app_state.h"
#include "ui/main_form.h"

#ifdef TAVI_QUIT_AFTER_FIRST_PAINT
#include "bench/first_paint.h"
#endif

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  dialogs::setApplicationHelpFile(application, dialogs::kHelpFile);
  game::AppState state;
  app::Settings settings(state);
  ui::MAIN_FORM window(state, settings);
#ifdef TAVI_QUIT_AFTER_FIRST_PAINT
  bench::QuitAfterFirstPaint probe(window.surface());
#endif

  // A system shutting down or a session ending closes the window as its
  // close box does, so nothing of the run is lost.
  app::CloseOnSignals closer([&window] { window.close(); });
#ifndef QT_NO_SESSIONMANAGER
  // Saving must not wait for a close the session may never send; nothing
  // here ever cancels the logout.
  QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager&) { window.close(); });
#endif
  // Should the application be told to quit without a close, the window
  // still saves; after a close or UnInstall this does nothing.
  QObject::connect(&application, &QCoreApplication::aboutToQuit, &window, [&window] { window.Form_Unload(); });

  window.game().Game_Init();
  window.Form_Load();
  return application.exec();
}
