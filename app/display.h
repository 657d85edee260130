// Finding a window system before the application object needs one. Without
// a display Qt would abort with advice to reinstall; the game says in one
// line what is missing and ends with status 1 instead.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace app {

// What start-up knows of the session: the environment and Qt's -platform and
// -display options as given on the command line (empty when absent).
struct DisplaySetting {
  QString platformOption, qpaPlatform;  // -platform NAME, QT_QPA_PLATFORM
  QString displayOption, display;       // -display NAME, DISPLAY
  QString waylandDisplay, waylandSocket, runtimeDir;  // WAYLAND_DISPLAY, WAYLAND_SOCKET, XDG_RUNTIME_DIR
};

// Whether a local socket at the path takes a connection; a name starting
// with '@' is in the abstract namespace.
using SocketProbe = std::function<bool(const QString& path)>;

struct DisplayChoice {
  QString platform;  // to put in QT_QPA_PLATFORM, or empty to leave Qt's choice alone
  QString error;     // why no display can be opened, or empty
};

// Which window system to start on. Only the X11 and Wayland platforms are
// checked: any other one (offscreen, vnc, …) is Qt's own business. An X
// display on another host is taken on trust.
DisplayChoice chooseDisplay(const DisplaySetting& setting, const SocketProbe& canConnect);

// The setting of this process, from its environment and argv.
DisplaySetting currentDisplaySetting(int argc, char** argv);

// Connects to a local socket and closes it again.
bool canConnectLocally(const QString& path);

// Prepares the environment for the application object: the platform that can
// be reached, or the message on standard error and the exit status 1. Until
// displayOpened(), a platform Qt still cannot start ends the program the
// same way instead of aborting. Qt's notice that no XDG_RUNTIME_DIR is set
// (no session) is left out for the whole run.
std::optional<int> prepareDisplay(int argc, char** argv);
void displayOpened();

}  // namespace app
