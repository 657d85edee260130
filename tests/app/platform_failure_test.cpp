// The built game on an X display that takes the connection and drops it at
// once: Qt finds no platform it can start, and the game ends with one plain
// line and status 1 instead of Qt's abort and its advice to reinstall.
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <thread>

namespace {

// An X display in the abstract socket namespace that accepts and hangs up.
class HangUpDisplay {
 public:
  HangUpDisplay() {
    for (int attempt = 0; attempt < 50 && number < 0; ++attempt) {
      const int candidate = 5000 + static_cast<int>(QRandomGenerator::global()->bounded(4000));
      const QByteArray name = "/tmp/.X11-unix/X" + QByteArray::number(candidate);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::memcpy(address.sun_path + 1, name.constData(), name.size());  // sun_path[0] = 0: abstract
      const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
      socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0 && ::listen(socket, 8) == 0) {
        number = candidate;
      } else {
        ::close(socket);
        socket = -1;
      }
    }
    if (number >= 0) hangUp = std::thread([this] {
      while (!stop) {
        const int connection = ::accept(socket, nullptr, nullptr);
        if (connection >= 0) ::close(connection);
      }
    });
  }
  ~HangUpDisplay() {
    stop = true;
    if (hangUp.joinable()) {
      ::shutdown(socket, SHUT_RDWR);  // wakes the accept
      hangUp.join();
    }
    if (socket >= 0) ::close(socket);
  }

  int number = -1;

 private:
  int socket = -1;
  std::atomic<bool> stop{false};
  std::thread hangUp;
};

TEST(PlatformFailure, EndsWithOneLineAndStatusOneInsteadOfAnAbort) {
  HangUpDisplay display;
  ASSERT_GE(display.number, 0) << "no free display number for the test";
  QTemporaryDir home;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) environment.remove(name);
  environment.insert("DISPLAY", ":" + QString::number(display.number));
  environment.insert("XDG_RUNTIME_DIR", home.path());
  environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
  // A sanitizer build would add its own report of what the platform left.
  environment.insert("ASAN_OPTIONS", "detect_leaks=0");

  QProcess game;
  game.setProcessEnvironment(environment);
  game.start(QStringLiteral(TAVI_PROGRAM), {});
  ASSERT_TRUE(game.waitForFinished(30000));
  const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << errors.toStdString();
  EXPECT_EQ(game.exitCode(), 1) << errors.toStdString();
  EXPECT_TRUE(errors.endsWith("tavi: cannot open a display: no window system platform could be started\n"))
      << errors.toStdString();
  EXPECT_FALSE(errors.contains("Reinstalling")) << errors.toStdString();
}

}  // namespace
