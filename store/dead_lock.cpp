#include "store/dead_lock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

enum class Owner { Alive, Unreadable, Gone };

Owner ownerOf(const QString& lockPath) {
  qint64 pid = 0;
  QString host;
  QString application;
  if (!QLockFile(lockPath).getLockInfo(&pid, &host, &application)) return Owner::Unreadable;
  // A process number means nothing on another machine.
  if (!host.isEmpty() && host != QSysInfo::machineHostName()) return Owner::Alive;
  // 0 and below would name process groups, never a lock's owner.
  if (pid <= 0) return Owner::Unreadable;
  // This process asks before it locks, so a lock in its name is left from an
  // earlier process that had the same number (before a restart).
  if (pid == QCoreApplication::applicationPid()) return Owner::Gone;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH ? Owner::Alive : Owner::Gone;
}

// A dead lock of another user's (root's, left by a save as root that was
// killed) in the user's own folder: the user may remove it, but not open it
// for writing as QLockFile does to take its file lock first. Where it can
// be opened for reading, the same file lock says whether a live copy holds
// it; where not even that, nothing can be learnt from it but its age, and
// a lock older than any live holder keeps one is a dead one.
void removeOthersDeadLock(const QString& lockPath, std::chrono::milliseconds oldAfter) {
  const QByteArray name = QFile::encodeName(lockPath);
  struct stat seen {};
  if (::lstat(name.constData(), &seen) != 0 || !S_ISREG(seen.st_mode)) return;
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd >= 0) {
    struct stat locked {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &locked) == 0 && locked.st_ino == seen.st_ino &&
        locked.st_dev == seen.st_dev)
      ::unlink(name.constData());
    ::close(fd);
    return;
  }
  if (errno != EACCES) return;
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const auto age = std::chrono::seconds(now.tv_sec - seen.st_mtim.tv_sec) +
                   std::chrono::nanoseconds(now.tv_nsec - seen.st_mtim.tv_nsec);
  if (age <= oldAfter) return;
  // The same file still, not one a copy made since in its place.
  struct stat again {};
  if (::lstat(name.constData(), &again) == 0 && again.st_ino == seen.st_ino && again.st_dev == seen.st_dev &&
      again.st_ctim.tv_sec == seen.st_ctim.tv_sec && again.st_ctim.tv_nsec == seen.st_ctim.tv_nsec)
    ::unlink(name.constData());
}

}  // namespace

void removeDeadLock(const QString& lockPath, std::chrono::milliseconds oldAfter) {
  if (!QFileInfo(lockPath).isFile()) return;
  Owner owner = ownerOf(lockPath);
  if (owner == Owner::Unreadable) {
    // A live copy creates its lock empty and writes its name a moment later:
    // only a lock that stays unreadable is a dead one.
    QThread::msleep(50);
    owner = ownerOf(lockPath);
  }
  if (owner == Owner::Alive) return;
  // Removal takes the file's own lock first, so it never takes away the
  // lock of a copy that holds it open.
  if (!QLockFile(lockPath).removeStaleLockFile()) removeOthersDeadLock(lockPath, oldAfter);
}

}  // namespace store
