// The store's file on disk: read whole or not at all, replaced only by a new
// file whose every byte was written and flushed, and guarded by one lock
// that is waited for a few seconds at most.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLockFile>
#include <QString>

#include <chrono>
#include <optional>

namespace store {

// Why the store could not be read or written.
struct StoreFault {
  enum Kind { None, NotAFile, TooLarge, LockHeld, LockNotAFile, Unwritable } kind = None;
  QString file;   // the file that stood in the way
  int error = 0;  // the system's error number, for Unwritable
};

// Far more than the game ever writes, even with long names: a larger file
// is not read, so no hand-made giant holds up the start or fills memory.
constexpr qint64 kLargestStore = 1 << 20;

// The one lock around every save of the store (its fresh read and its
// write) by any copy of the game. A lock that is no regular file is never waited for; one that a
// live copy holds is waited for up to the bound.
class StoreLock {
 public:
  StoreLock(const QString& lockPath, std::chrono::milliseconds bound);
  bool held() const { return fault.kind == StoreFault::None; }
  const StoreFault& failure() const { return fault; }

 private:
  QLockFile lock;
  StoreFault fault;
};

// The whole file; empty when it does not exist. A store that is not a
// regular file (a FIFO, a folder) or is larger than kLargestStore is a
// failure, found without waiting and without reading it.
std::optional<QByteArray> readStoreFile(const QString& path, StoreFault* fault);

// Puts bytes in place of the file at path through a new file in the same
// folder, renamed over it only once every byte was written and flushed to
// the disk. On any failure the old file stays as it was and no new file is
// left behind.
bool replaceStoreFile(const QString& path, QByteArrayView bytes, StoreFault* fault);

// A save writes its new file beside the store, named after it with this
// mark and six letters or digits, and renames it over the store when done.
inline constexpr char kNewFileMark[] = ".new-";

// Removes the new files that a copy killed in the middle of a save left
// beside the store. Only called with the lock held, when no copy is writing
// one. With AlsoEarlierVersions, as the whole store goes, also those of
// earlier versions of the game (the store's name, a dot and six letters or
// digits).
enum class Leftovers { OfThisVersion, AlsoEarlierVersions };
void removeLeftoverFiles(const QString& path, Leftovers which = Leftovers::OfThisVersion);

}  // namespace store
