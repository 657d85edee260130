#include "store/store_file.h"

#include "store/dead_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// The file a save replaces: where a link points, so a linked settings file
// (a dotfiles folder) stays linked.
QString targetOf(const QString& path) {
  const QFileInfo info(path);
  return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
}

// The permissions of a file made now: those of the file it replaces, or
// what the user's umask leaves of read and write for everyone.
mode_t modeFor(const struct stat* old) {
  if (old) return old->st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool writeAll(int fd, QByteArrayView bytes) {
  const char* data = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

}  // namespace

StoreLock::StoreLock(const QString& lockPath, std::chrono::milliseconds bound) : lock(lockPath) {
  struct stat info {};
  if (::lstat(encoded(lockPath).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
    fault = {StoreFault::LockNotAFile, lockPath};
    return;
  }
  removeDeadLock(lockPath);
  if (lock.tryLock(static_cast<int>(bound.count()))) return;
  if (lock.error() == QLockFile::LockFailedError) {
    fault = {StoreFault::LockHeld, lockPath};
  } else {
    // No lock file can be made: the folder is missing, is no folder, or is
    // not ours to write.
    const bool folder = QFileInfo(QFileInfo(lockPath).path()).isDir();
    fault = {StoreFault::Unwritable, lockPath, folder ? EACCES : ENOTDIR};
  }
}

std::optional<QByteArray> readStoreFile(const QString& path, StoreFault* fault) {
  // Opened without waiting, so a FIFO in the store's place cannot hold the
  // game up for a writer that never comes.
  const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return QByteArray();
    *fault = {StoreFault::Unwritable, path, errno};
    return std::nullopt;
  }
  struct stat info {};
  std::optional<QByteArray> bytes;
  if (::fstat(fd, &info) != 0) {
    *fault = {StoreFault::Unwritable, path, errno};
  } else if (!S_ISREG(info.st_mode)) {
    *fault = {StoreFault::NotAFile, path};
  } else if (info.st_size > kLargestStore) {
    *fault = {StoreFault::TooLarge, path};
  } else {
    QByteArray data(static_cast<qsizetype>(info.st_size) + 1, Qt::Uninitialized);
    qsizetype have = 0;
    for (;;) {
      const ssize_t got = ::read(fd, data.data() + have, static_cast<size_t>(data.size() - have));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        *fault = {StoreFault::Unwritable, path, errno};
        break;
      }
      if (got == 0) {
        data.truncate(have);
        bytes = std::move(data);
        break;
      }
      have += got;
      if (have == data.size()) {  // it grew while being read
        if (data.size() > kLargestStore) {
          *fault = {StoreFault::TooLarge, path};
          break;
        }
        data.resize(std::min<qsizetype>(data.size() * 2, kLargestStore + 1));
      }
    }
  }
  ::close(fd);
  return bytes;
}

bool replaceStoreFile(const QString& path, QByteArrayView bytes, StoreFault* fault) {
  const QString target = targetOf(path);
  struct stat old {};
  const bool exists = ::stat(encoded(target).constData(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    *fault = {StoreFault::NotAFile, path};
    return false;
  }
  QByteArray temporary = encoded(target) + kNewFileMark + "XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    *fault = {StoreFault::Unwritable, path, errno};
    return false;
  }
  bool ok = ::fchmod(fd, modeFor(exists ? &old : nullptr)) == 0 && writeAll(fd, bytes) && ::fdatasync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.constData(), encoded(target).constData()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.constData());
    *fault = {StoreFault::Unwritable, path, error};
  }
  return ok;
}

void removeLeftoverFiles(const QString& path, Leftovers which) {
  const QFileInfo store(path);
  // Earlier versions of the game saved through the store's name, a dot and
  // six letters or digits; a file the player named so (TAVI.ini.backup) is
  // taken along only when the whole store goes.
  const QString ours = QRegularExpression::escape(QLatin1String(kNewFileMark));
  const QString mark = which == Leftovers::AlsoEarlierVersions ? QStringLiteral("(%1|\\.)").arg(ours) : ours;
  const QRegularExpression leftover(
      QRegularExpression::anchoredPattern(QRegularExpression::escape(store.fileName()) + mark + "[A-Za-z0-9]{6}"));
  const QDir folder = store.dir();
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QString file = folder.filePath(name);
    if (leftover.match(name).hasMatch() && QFileInfo(file).isFile()) QFile::remove(file);
  }
}

}  // namespace store
