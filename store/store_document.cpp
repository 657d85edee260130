#include "store/store_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <mutex>
#include <chrono>

namespace store {

namespace {

// The user's config folder: XDG_CONFIG_HOME when it is an absolute path, as
// the XDG rules say, or else ~/.config. A relative one would depend on the
// folder the game happens to be started from, so it is ignored.
QString configHome() {
  const QString fromEnvironment = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (fromEnvironment.startsWith(u'/')) return fromEnvironment;
  return QDir::homePath() + QStringLiteral("/.config");
}

// Left by earlier versions of the game, which locked a save's reading apart.
constexpr const char* kEarlierVersionsFiles[] = {"TAVI.ini.table.lock"};

// A copy holds the lock for a few milliseconds. Past this bound, on a disk
// that answers at once, the lock is another program's or stuck: the save
// gives up and says so.
constexpr std::chrono::milliseconds kLockHolderBound{3000};

// How long another copy may keep the lock, from how long this copy's own
// read took: a save makes about six times the calls of a read, so on a slow
// disk (a network share at its worst) a holder is given some three times
// as long as its save should take.
std::chrono::milliseconds holderBoundAfter(std::chrono::nanoseconds read) {
  return std::max(kLockHolderBound, std::chrono::ceil<std::chrono::milliseconds>(20 * read));
}

// The store folders UnInstall emptied in this process: it took every file
// of the store, so no document there, whichever one was told to remove it,
// may bring one back.
std::mutex removedLock;
QStringList removedFolders;

bool removedIn(const QString& folder) {
  const std::lock_guard guard(removedLock);
  return removedFolders.contains(folder);
}

}  // namespace

QString storeFolder() { return configHome() + QStringLiteral("/TAVI"); }

StoreDocument::StoreDocument(const char* name) : file(storeFolder() + u'/' + QLatin1String(name)) {}

QByteArray StoreDocument::read() const {
  StoreFault ignored;
  return readStoreFile(file, &ignored).value_or(QByteArray());
}

void StoreDocument::update(const std::function<QByteArray(QByteArrayView file)>& edit) {
  if (removedIn(QFileInfo(file).path())) return;
  StoreFault why;
  QElapsedTimer clock;
  clock.start();
  const auto standing = readStoreFile(file, &why);
  const std::chrono::nanoseconds readTime{clock.nsecsElapsed()};
  if (standing && edit(*standing) == *standing) return;
  // A lock another program kept past the bound once is not waited for
  // again in this run: the exit, which saves more than once, waits for it
  // no longer than one bound, and the first reason is the one told.
  if (lockGivenUp) return fail({StoreFault::LockHeld, file + QStringLiteral(".lock")});
  if (const int error = makeFolders(QFileInfo(file).path())) return fail({StoreFault::Unwritable, file, error});
  const StoreLock lock(file, holderBoundAfter(readTime));
  if (!lock.held()) {
    lockGivenUp = lock.failure().kind == StoreFault::LockHeld;
    return fail(lock.failure());
  }
  const auto fresh = readStoreFile(file, &why);
  if (!fresh) return fail(why);
  const QByteArray next = edit(*fresh);
  if (next == *fresh) return;
  removeLeftoverFiles(file);
  if (!replaceStoreFile(file, next, &why)) fail(why);
}

void StoreDocument::fail(const StoreFault& why) {
  if (!failed()) fault = why;
}

// The words are those the settings file has always been told with, so
// every translation of them holds for any file of the store.
QString StoreDocument::failureReason() const {
  switch (fault.kind) {
    case StoreFault::None: break;
    case StoreFault::LockHeld:
      return QCoreApplication::translate("store::Settings", "its lock file %1 is held by another program")
          .arg(fault.file);
    case StoreFault::LockNotAFile:
      return QCoreApplication::translate("store::Settings", "its lock file %1 is not a regular file")
          .arg(fault.file);
    case StoreFault::NotAFile:
      return QCoreApplication::translate("store::Settings", "%1 is not a regular file").arg(fault.file);
    case StoreFault::TooLarge:
      return QCoreApplication::translate("store::Settings", "%1 is too large to be a settings file")
          .arg(fault.file);
    case StoreFault::NotTheUsers:
      return QCoreApplication::translate("store::Settings", "%1 belongs to another user, and a save would take it from them")
          .arg(fault.file);
    case StoreFault::Unwritable: return qt_error_string(fault.error);
  }
  return {};
}

void StoreDocument::removeStore() {
  // The files are removed directly, not under their locks: the program ends
  // right after, and a lock taken now would be one more file to remove.
  const QString folderPath = QFileInfo(file).path();
  {
    const std::lock_guard guard(removedLock);
    removedFolders << folderPath;
  }
  const QDir folder(folderPath);
  for (const char* name : kStoreDocuments) {
    const QString path = folder.filePath(QLatin1String(name));
    QFile::remove(path);
    removeLeftoverFiles(path);
    QFile::remove(path + QStringLiteral(".lock"));
  }
  for (const char* name : kEarlierVersionsFiles) QFile::remove(folder.filePath(QLatin1String(name)));
  QDir().rmdir(folder.path());
}

}  // namespace store
