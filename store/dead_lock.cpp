#include "store/dead_lock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>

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

}  // namespace

void removeDeadLock(const QString& lockPath) {
  if (!QFileInfo(lockPath).isFile()) return;
  Owner owner = ownerOf(lockPath);
  if (owner == Owner::Unreadable) {
    // A live copy creates its lock empty and writes its name a moment later:
    // only a lock that stays unreadable is a dead one.
    QThread::msleep(50);
    owner = ownerOf(lockPath);
  }
  // Removal takes the file's own lock first, so it never takes away the
  // lock of a copy that holds it open.
  if (owner != Owner::Alive) QLockFile(lockPath).removeStaleLockFile();
}

}  // namespace store
