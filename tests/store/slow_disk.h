// A disk that waits the given milliseconds in every file-system call: the
// tavi-slow-disk program showing a fresh folder through FUSE, mounted on
// another for one test, keeping a log of the calls that put files on the
// disk when given a file for it. Mounting needs root and /dev/fuse; without them the
// test is skipped.
#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <string>

#include <sys/mount.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace store::testing {

class SlowDisk {
 public:
  SlowDisk(const QString& program, int milliseconds, const QString& callLog = {}) {
    if (::geteuid() != 0 || ::access("/dev/fuse", R_OK | W_OK) != 0) {
      why = "a FUSE file system cannot be mounted here; this test needs root and /dev/fuse";
      return;
    }
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments = {backing.path(), folder.path(), QString::number(milliseconds)};
    if (!callLog.isEmpty()) arguments << callLog;
    server.start(program, arguments);
    // A generous bound: on a busy machine the server may take seconds to start.
    for (QDeadlineTimer upBy(30000); !upBy.hasExpired() && server.state() != QProcess::NotRunning;) {
      struct statfs info {};
      if (::statfs(QFile::encodeName(folder.path()).constData(), &info) == 0 && info.f_type == kFuseMagic) {
        mounted = true;
        return;
      }
      QThread::msleep(50);
    }
    why = "the slow disk did not come up";
  }
  ~SlowDisk() {
    // Asked to end, the server unmounts the folder itself.
    server.terminate();
    if (!server.waitForFinished(10000)) {
      if (mounted) ::umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
      server.kill();
      server.waitForFinished(5000);
    }
  }
  SlowDisk(const SlowDisk&) = delete;
  SlowDisk& operator=(const SlowDisk&) = delete;

  bool isMounted() const { return mounted; }
  const std::string& whyNot() const { return why; }
  QString path() const { return folder.path(); }

 private:
  static constexpr long kFuseMagic = 0x65735546;
  QTemporaryDir backing, folder;
  QProcess server;
  bool mounted = false;
  std::string why;
};

}  // namespace store::testing
