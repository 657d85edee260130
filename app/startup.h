// Everything the program does between making the application object and
// leaving its event loop: the help file, the shared state, the store, the
// main window, the ways the program can be ended, then the game itself.
#pragma once

#include <functional>

class QApplication;

namespace ui {
class MAIN_FORM;
}

namespace app {

// Runs TAVI in the application and returns its exit status. beforeLoad, when
// given, sees the main window after it is made and before it is loaded.
int run(QApplication& application, const std::function<void(ui::MAIN_FORM&)>& beforeLoad = {});

}  // namespace app
