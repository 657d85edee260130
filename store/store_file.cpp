#include "store/store_file.h"

#include "store/dead_lock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace store {

namespace {

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// The file a save replaces: where a link points, so a linked settings file
// (a dotfiles folder) stays linked, even while the file it names is not yet
// there, as QSaveFile follows a link. A loop of links is replaced as a file.
QString targetOf(const QString& path) {
  QFileInfo info(path);
  for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  return info.isSymLink() ? path : info.absoluteFilePath();
}

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.first(slash);
}

// Who a file made in the folder goes to when the user is not the folder's
// owner (root saving in a player's folder): the owner, where the system
// lets the user give it; otherwise it stays the user's, whose folder
// permissions let it be made.
void giveToFolderOwner(int fd, const char* fileName, const QByteArray& folder) {
  struct stat info {};
  if (::stat(folder.constData(), &info) != 0 || info.st_uid == ::geteuid()) return;
  if (fd >= 0) {
    [[maybe_unused]] const int given = ::fchown(fd, info.st_uid, info.st_gid);
  } else {
    [[maybe_unused]] const int given = ::lchown(fileName, info.st_uid, info.st_gid);
  }
}

// The new file goes to the owner and group of the one it replaces. A file
// of another user's that the user may not give back to them is not taken
// from them: false. A group the user may not give is left as it came (the
// file is still the user's own).
bool keepOwner(int fd, const struct stat& old) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return false;
  if (made.st_uid == old.st_uid && made.st_gid == old.st_gid) return true;
  if (::fchown(fd, old.st_uid, old.st_gid) == 0) return true;
  if (made.st_uid != old.st_uid) return false;
  [[maybe_unused]] const int given = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  return true;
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

// Which lock file stands at the path, told apart from the one before it
// even where the system gives a new file the old one's number.
struct LockIdentity {
  bool exists = false;
  ino_t inode = 0;
  timespec changed {};
  bool operator==(const LockIdentity& other) const {
    return exists == other.exists && inode == other.inode && changed.tv_sec == other.changed.tv_sec &&
           changed.tv_nsec == other.changed.tv_nsec;
  }
};

LockIdentity identityOf(const QByteArray& lockPath) {
  struct stat info {};
  if (::lstat(lockPath.constData(), &info) != 0) return {};
  return {true, info.st_ino, info.st_ctim};
}

// QLockFile tells only that it could not make its file, not why: a new
// file made beside the store as a save makes one, with a lock's worth of
// bytes, meets what the lock met (a full disk, a folder that is not the
// user's, a folder that is no folder). 0 when it could be made after all.
int whyNoFileCanBeMade(const QString& storePath) {
  QByteArray probe = encoded(storePath) + kNewFileMark + "XXXXXX";
  const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = writeAll(fd, QByteArray(64, '\n')) ? 0 : errno;
  ::close(fd);
  ::unlink(probe.constData());
  return error;
}

}  // namespace

StoreLock::StoreLock(const QString& storePath, std::chrono::milliseconds holderBound)
    : lock(storePath + QStringLiteral(".lock")) {
  const QString lockPath = lock.fileName();
  const QByteArray lockName = encoded(lockPath);
  struct stat info {};
  if (::lstat(lockName.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
    fault = {StoreFault::LockNotAFile, lockPath};
    return;
  }
  LockIdentity holder = identityOf(lockName);
  removeDeadLock(lockPath, holderBound);
  QDeadlineTimer holderGivenUp(holderBound);
  for (;;) {
    if (lock.tryLock(0)) return;
    if (lock.error() != QLockFile::LockFailedError) {
      const int error = whyNoFileCanBeMade(storePath);
      if (error || holderGivenUp.hasExpired()) {
        fault = {StoreFault::Unwritable, lockPath, error ? error : EIO};
        return;
      }
    } else if (const LockIdentity now = identityOf(lockName); !(now == holder)) {
      // Another copy's turn: it gets the whole bound, and may have been
      // killed before it wrote its name.
      holder = now;
      holderGivenUp.setRemainingTime(holderBound);
      removeDeadLock(lockPath, holderBound);
    } else if (holderGivenUp.hasExpired()) {
      fault = {StoreFault::LockHeld, lockPath};
      return;
    }
    // Short steady tries, a little apart for each copy, so that the copy
    // that comes first after a release is not always the same one.
    QThread::msleep(10 + QRandomGenerator::global()->bounded(10));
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
  if (bytes.size() > kLargestStore) {
    *fault = {StoreFault::TooLarge, path};
    return false;
  }
  const QString target = targetOf(path);
  struct stat old {};
  const bool exists = ::stat(encoded(target).constData(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    *fault = {StoreFault::NotAFile, path};
    return false;
  }
  // The rename needs only the folder, but a file the user may not write is
  // not the user's to replace, as QSettings also refuses it.
  if (exists && ::faccessat(AT_FDCWD, encoded(target).constData(), W_OK, AT_EACCESS) != 0) {
    *fault = {StoreFault::Unwritable, path, errno};
    return false;
  }
  QByteArray temporary = encoded(target) + kNewFileMark + "XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    *fault = {StoreFault::Unwritable, path, errno};
    return false;
  }
  const QByteArray folder = folderOf(encoded(target));
  if (exists && !keepOwner(fd, old)) {
    ::close(fd);
    ::unlink(temporary.constData());
    *fault = {StoreFault::NotTheUsers, path};
    return false;
  }
  if (!exists) giveToFolderOwner(fd, nullptr, folder);
  // The mode after the owner: a change of owner clears the set-id bits.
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
    return false;
  }
  // The rename lives in the folder: until the folder is on the disk too, a
  // power cut can leave the old name and not the new file. A folder that
  // the disk fails to flush is told as a failed save (the new file stands,
  // but may not outlive a power cut); a file system that cannot flush a
  // folder (EINVAL) keeps its names its own way, and a folder the user may
  // not read cannot be opened to flush.
  const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    if (::fsync(folderFd) != 0 && errno != EINVAL) {
      ok = false;
      *fault = {StoreFault::Unwritable, path, errno};
    }
    ::close(folderFd);
  }
  return ok;
}

int makeFolders(const QString& folder) {
  const QByteArray path = encoded(QDir::cleanPath(folder));
  struct stat info {};
  if (::stat(path.constData(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
    const QByteArray part = slash < 0 ? path : path.first(slash);
    if (::mkdir(part.constData(), 0777) == 0) {
      giveToFolderOwner(-1, part.constData(), folderOf(part));
    } else if (errno != EEXIST) {
      return errno;
    }
    if (slash < 0) break;
  }
  if (::stat(path.constData(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

void removeLeftoverFiles(const QString& path) {
  const QFileInfo store(path);
  const QRegularExpression leftover(QRegularExpression::anchoredPattern(
      QRegularExpression::escape(store.fileName() + QLatin1String(kNewFileMark)) + "[A-Za-z0-9]{6}"));
  const QDir folder = store.dir();
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QString file = folder.filePath(name);
    if (leftover.match(name).hasMatch() && QFileInfo(file).isFile()) QFile::remove(file);
  }
}

}  // namespace store
