#include "app/startup.h"

#include <QApplication>
#include <QSessionManager>

#include "app/close_on_signals.h"
#include "app/translation.h"
#include "dialogs/help.h"
#include "game/app_state.h"
#include "store/settings.h"
#include "ui/main_form.h"

namespace app {

int run(QApplication& application, const std::function<void(ui::MAIN_FORM&)>& beforeLoad) {
  // Before anything the player reads is made: every window, menu and
  // accessible name takes its words from the translation.
  installTranslation(application);
  dialogs::setApplicationHelpFile(application, dialogs::kHelpFile);
  game::AppState state;
  store::Settings settings(state);
  ui::MAIN_FORM window(state, settings);
  if (beforeLoad) beforeLoad(window);

  // A system shutting down or a session ending closes the window as its
  // close box does, so nothing of the run is lost.
  CloseOnSignals closer([&window] { window.closeFromOutside(); });
#ifndef QT_NO_SESSIONMANAGER
  // Saving must not wait for a close the session may never send; nothing
  // here ever cancels the logout.
  QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager&) { window.closeFromOutside(); });
#endif
  // Should the application be told to quit without a close (only the
  // platform does that), the window still saves, telling a failure on
  // standard error; after a close or UnInstall this does nothing.
  QObject::connect(&application, &QCoreApplication::aboutToQuit, &window, [&window] { window.closeFromOutside(); });

  window.game().Game_Init();
  window.Form_Load();
  return application.exec();
}

}  // namespace app
