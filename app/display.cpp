#include "app/display.h"

#include <QByteArray>
#include <QStringList>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace app {

namespace {

enum class Kind { X11, Wayland, Other };

Kind kindOf(const QString& platform) {
  const QString name = platform.section(u':', 0, 0).trimmed().toLower();  // "xcb:arguments"
  if (name == u"xcb") return Kind::X11;
  if (name.startsWith(u"wayland")) return Kind::Wayland;
  return Kind::Other;
}

// Whether the X display can be reached: a local one by its socket, while one
// on another host (or a name this does not understand) is taken on trust
// and left to the X library.
bool xUsable(const QString& display, const SocketProbe& canConnect) {
  if (display.isEmpty()) return false;
  const qsizetype colon = display.lastIndexOf(u':');
  if (colon < 0) return true;
  QString host = display.left(colon);
  if (host.startsWith(u"unix/")) host = host.mid(5);
  if (!host.isEmpty() && host != u"unix") return true;
  const QString number = display.mid(colon + 1).section(u'.', 0, 0);
  bool isNumber = false;
  number.toUInt(&isNumber);
  if (!isNumber) return true;
  const QString socket = QStringLiteral("/tmp/.X11-unix/X") + number;
  return canConnect(u'@' + socket) || canConnect(socket);
}

bool waylandUsable(const DisplaySetting& setting, const SocketProbe& canConnect) {
  if (!setting.waylandSocket.isEmpty()) return true;  // a connection handed over by the parent
  const QString name = setting.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : setting.waylandDisplay;
  if (name.startsWith(u'/')) return canConnect(name);
  return !setting.runtimeDir.isEmpty() && canConnect(setting.runtimeDir + u'/' + name);
}

QString argumentValue(int argc, char** argv, const char* option) {
  const QByteArray single = QByteArray("-") + option, twice = QByteArray("--") + option;
  for (int i = 1; i < argc; ++i) {
    const QByteArray argument(argv[i]);
    if ((argument == single || argument == twice) && i + 1 < argc) return QString::fromLocal8Bit(argv[i + 1]);
    for (const QByteArray& prefix : {single + '=', twice + '='})
      if (argument.startsWith(prefix)) return QString::fromLocal8Bit(argument.mid(prefix.size()));
  }
  return {};
}

// Qt's own message when no platform could be started ends in advice to
// reinstall, which is wrong for a missing display: until the display is
// open, the messages before it stay, the fatal one is replaced by a plain
// line and exit status 1.
QtMessageHandler qtHandler = nullptr;
bool displayIsOpen = false;

// Without a session there is no XDG_RUNTIME_DIR, and Qt says at every start
// that it falls back to a folder in /tmp: nothing a player can act on, so
// that one line is left out (Qt's warnings about the folder itself stay).
bool isRuntimeFolderFallback(QtMsgType type, const QString& message) {
  return type == QtWarningMsg && message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set");
}

void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (isRuntimeFolderFallback(type, message)) return;
  if (type == QtFatalMsg && !displayIsOpen) {
    std::fputs("tavi: cannot open a display: no window system platform could be started\n", stderr);
    std::_Exit(1);
  }
  if (qtHandler) qtHandler(type, context, message);
}

}  // namespace

DisplayChoice chooseDisplay(const DisplaySetting& setting, const SocketProbe& canConnect) {
  const QString xDisplay = setting.displayOption.isEmpty() ? setting.display : setting.displayOption;
  const QString xName = setting.displayOption.isEmpty() ? QStringLiteral("DISPLAY") : QStringLiteral("-display");
  const QString chosen = setting.platformOption.isEmpty() ? setting.qpaPlatform : setting.platformOption;
  if (!chosen.trimmed().isEmpty()) {
    bool wantsX = false, wantsWayland = false;
    for (const QString& platform : chosen.split(u';', Qt::SkipEmptyParts)) {
      switch (kindOf(platform)) {
        case Kind::X11: wantsX = true; break;
        case Kind::Wayland: wantsWayland = true; break;
        case Kind::Other: return {};
      }
    }
    if ((wantsX && xUsable(xDisplay, canConnect)) || (wantsWayland && waylandUsable(setting, canConnect))) return {};
    if (wantsX && wantsWayland) return {{}, QStringLiteral("neither %1 nor WAYLAND_DISPLAY is usable").arg(xName)};
    return {{}, QStringLiteral("%1 is not usable").arg(wantsX ? xName : QStringLiteral("WAYLAND_DISPLAY"))};
  }
  const bool x = xUsable(xDisplay, canConnect), wayland = waylandUsable(setting, canConnect);
  if (x && wayland) return {};
  if (x) return {QStringLiteral("xcb"), {}};
  if (wayland) return {QStringLiteral("wayland"), {}};
  return {{}, QStringLiteral("neither %1 nor WAYLAND_DISPLAY is usable").arg(xName)};
}

DisplaySetting currentDisplaySetting(int argc, char** argv) {
  DisplaySetting setting;
  setting.platformOption = argumentValue(argc, argv, "platform");
  setting.qpaPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
  setting.displayOption = argumentValue(argc, argv, "display");
  setting.display = qEnvironmentVariable("DISPLAY");
  setting.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
  setting.waylandSocket = qEnvironmentVariable("WAYLAND_SOCKET");
  setting.runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return setting;
}

bool canConnectLocally(const QString& path) {
  const QByteArray bytes = path.toLocal8Bit();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, bytes.constData(), bytes.size());
  socklen_t length = offsetof(sockaddr_un, sun_path) + bytes.size();
  if (bytes.startsWith('@')) address.sun_path[0] = '\0';  // the abstract name has no terminating zero
  else ++length;
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  ::close(socket);
  return connected;
}

std::optional<int> prepareDisplay(int argc, char** argv) {
  const DisplayChoice choice = chooseDisplay(currentDisplaySetting(argc, argv), canConnectLocally);
  if (!choice.error.isEmpty()) {
    std::fprintf(stderr, "tavi: cannot open a display: %s\n", choice.error.toLocal8Bit().constData());
    return 1;
  }
  if (!choice.platform.isEmpty()) qputenv("QT_QPA_PLATFORM", choice.platform.toLatin1());
  // A display that takes the connection and drops it must end in the one
  // line below, not in a SIGPIPE while the X library writes to it; a display
  // lost later is reported by the X library as a broken connection.
  std::signal(SIGPIPE, SIG_IGN);
  qtHandler = qInstallMessageHandler(filterMessages);
  return std::nullopt;
}

void displayOpened() { displayIsOpen = true; }

}  // namespace app
