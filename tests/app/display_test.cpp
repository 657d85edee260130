// Which window system start-up picks, and when it gives up before Qt would abort.
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "app/display.h"

namespace app {
namespace {

// One row of the table: a setting and the sockets that answer go in, the two strings are what must
// come out. Where both strings are empty, start-up goes on and leaves the platform to Qt.
struct Case {
  const char* name;
  DisplaySetting setting;
  QSet<QString> listening;  // the sockets that take a connection
  const char* platform;     // what start-up sets QT_QPA_PLATFORM to
  // The exact message, or empty when start-up may go on; a row with a message expects no platform.
  const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const QString kX5 = QStringLiteral("/tmp/.X11-unix/X5");
// The leading @ stands for the zero byte that opens an abstract socket name, the same spelling
// Listener takes.
const QString kAbstractX5 = QStringLiteral("@/tmp/.X11-unix/X5");
const QString kWayland0 = QStringLiteral("/run/user/1000/wayland-0");

// The runtime folder is fixed, so that the name "wayland-0" leads to kWayland0; the two must
// change together.
DisplaySetting session(const char* display, const char* wayland, const char* platform = "") {
  DisplaySetting setting;
  setting.display = QString::fromLatin1(display);
  setting.waylandDisplay = QString::fromLatin1(wayland);
  setting.qpaPlatform = QString::fromLatin1(platform);
  setting.runtimeDir = QStringLiteral("/run/user/1000");
  return setting;
}

// Works on a copy and leaves the environment's values in it, so a row can show which of the two
// wins.
DisplaySetting withOptions(DisplaySetting setting, const char* platform, const char* display) {
  setting.platformOption = QString::fromLatin1(platform);
  setting.displayOption = QString::fromLatin1(display);
  return setting;
}

class ChooseDisplay : public ::testing::TestWithParam<Case> {};

TEST_P(ChooseDisplay, PicksTheReachableWindowSystem) {
  const Case& c = GetParam();
  // The probe answers from the row's set, so no real socket or running display affects the result.
  const DisplayChoice choice =
      chooseDisplay(c.setting, [&](const QString& path) { return c.listening.contains(path); });
  EXPECT_EQ(choice.platform, QString::fromLatin1(c.platform));
  EXPECT_EQ(choice.error, QString::fromLatin1(c.error));
}

// Each name becomes part of a test name, so it must be unique and made of letters, digits or
// underscores. In the last row the option asks for :7 while only X5 listens, so the live :5 of the
// environment must not rescue it.
INSTANTIATE_TEST_SUITE_P(
    Sessions, ChooseDisplay,
    ::testing::Values(
        Case{"NothingSet", session("", ""), {}, "", "neither DISPLAY nor WAYLAND_DISPLAY is usable"},
        Case{"XServerGone", session(":5", ""), {}, "", "neither DISPLAY nor WAYLAND_DISPLAY is usable"},
        Case{"CompositorGone", session("", "wayland-0"), {}, "", "neither DISPLAY nor WAYLAND_DISPLAY is usable"},
        Case{"X11Session", session(":5.0", ""), {kX5}, "xcb", ""},
        Case{"XOnTheAbstractSocketOnly", session("unix:5", ""), {kAbstractX5}, "xcb", ""},
        Case{"WaylandOnly", session("", "wayland-0"), {kWayland0}, "wayland", ""},
        Case{"WaylandByItsDefaultName", session("", ""), {kWayland0}, "wayland", ""},
        Case{"WaylandByPath", session("", "/tmp/w"), {QStringLiteral("/tmp/w")}, "wayland", ""},
        Case{"WaylandWithXwaylandLeftToQt", session(":5", "wayland-0"), {kX5, kWayland0}, "", ""},
        Case{"DeadWaylandBesideLiveX", session(":5", "wayland-0"), {kX5}, "xcb", ""},
        Case{"RemoteXTakenOnTrust", session("far.example:10", ""), {}, "xcb", ""},
        Case{"OffscreenNeedsNoDisplay", session("", "", "offscreen"), {}, "", ""},
        Case{"ChosenXIsGone", session(":5", "wayland-0", "xcb"), {kWayland0}, "", "DISPLAY is not usable"},
        Case{"ChosenWaylandIsGone", session(":5", "", "wayland"), {kX5}, "", "WAYLAND_DISPLAY is not usable"},
        Case{"ChosenWaylandEglIsGone", session(":5", "", "wayland-egl"), {kX5}, "", "WAYLAND_DISPLAY is not usable"},
        Case{"ChosenWaylandEglIsThere", session("", "wayland-0", "wayland-egl"), {kWayland0}, "", ""},
        Case{"ChosenXIsThere", session(":5", "", "xcb"), {kX5}, "", ""},
        Case{"EitherChosenOneWillDo", session(":5", "wayland-1", "wayland;xcb"), {kX5}, "", ""},
        Case{"PlatformOptionBeatsTheEnvironment", withOptions(session("", "", "xcb"), "offscreen", ""), {}, "", ""},
        Case{"DisplayOptionBeatsDisplay", withOptions(session(":5", ""), "", ":7"), {kX5}, "",
             "neither -display nor WAYLAND_DISPLAY is usable"}),
    [](const auto& info) { return std::string(info.param.name); });

// A real listening socket, by path and in the abstract namespace.
class Listener {
 public:
  // The name has to fit in sun_path, with room for an ending zero when it is a path.
  explicit Listener(const QByteArray& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), name.size());
    // An abstract name is exactly as long as the length says, while a path also counts its ending
    // zero: "@/tmp/.X11-unix/X5" adds 18 bytes, "/tmp/w" adds 7.
    socklen_t length = offsetof(sockaddr_un, sun_path) + name.size();
    if (name.startsWith('@')) address.sun_path[0] = '\0';
    else ++length;
    socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The backlog lets a client's connect succeed although nothing here ever calls accept.
    listening = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0 && ::listen(socket, 4) == 0;
  }
  // Closing does not unlink a path's socket file, and the test relies on finding it left behind.
  ~Listener() { ::close(socket); }
  int socket = -1;
  bool listening = false;
};

TEST(CanConnectLocally, TakesOnlyASocketThatListens) {
  QTemporaryDir folder;
  const QString path = folder.filePath("display");
  EXPECT_FALSE(canConnectLocally(path));
  {
    Listener listener(path.toLocal8Bit());
    ASSERT_TRUE(listener.listening);
    EXPECT_TRUE(canConnectLocally(path));
  }
  EXPECT_FALSE(canConnectLocally(path)) << "a socket file left behind by a server that is gone";
  // Abstract names live apart from the file system, so the file still at path does not stop this
  // bind.
  const QString abstract = u'@' + path;
  Listener listener(abstract.toLocal8Bit());
  ASSERT_TRUE(listener.listening);
  EXPECT_TRUE(canConnectLocally(abstract));
  EXPECT_FALSE(canConnectLocally(QString(200, u'x'))) << "longer than a socket address";
}

}  // namespace
}  // namespace app
