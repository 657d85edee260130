// A file of the store on disk: read whole or not at all, replaced only by a
// new file whose every byte was written and flushed, and guarded by a lock
// that each copy of the game holds in turn.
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
  enum Kind { None, NotAFile, TooLarge, LockHeld, LockNotAFile, NotTheUsers, Unwritable } kind = None;
  QString file;   // the file that stood in the way (TooLarge: as it is, or as a save would make it)
  int error = 0;  // the system's error number, for Unwritable
};

// Far more than the game ever writes, even with long names: a larger file
// is not read, so no hand-made giant holds up the start or fills memory, and
// none is written, so no save makes a file the next start cannot read.
constexpr qint64 kLargestStore = 1 << 20;

// The lock around every save of a store file (its fresh read and its write)
// by any copy of the game: the file's name with ".lock", the name QSettings
// used, so that copies of every version take turns. A lock that is no
// regular file is never waited for. One that a live copy holds is tried
// again every few milliseconds; the wait gives up only when one and the same
// holder has kept it longer than holderBound, so copies ending together each
// get their turn however many there are and however long each save takes
// below that bound.
class StoreLock {
 public:
  StoreLock(const QString& storePath, std::chrono::milliseconds holderBound);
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
// the disk, and the folder flushed after the rename. The new file keeps the
// old one's mode, owner and group (root saving in a player's folder leaves
// the file the player's). A file the user may not write (read-only, or
// another user's in the user's folder), one of another user's that the
// user may not give back to them (NotTheUsers), and one given more than
// kLargestStore bytes are not replaced. On any failure the old file stays
// as it was and no new file is left behind.
bool replaceStoreFile(const QString& path, QByteArrayView bytes, StoreFault* fault);

// Makes the folder and those above it that are missing; 0, or the system's
// reason the first missing one could not be made (a parent the user may
// not write, a file in the way). A folder made in one that is not the
// user's goes to that folder's owner, where the user may give it.
int makeFolders(const QString& folder);

// A save writes its new file beside the store, named after it with this
// mark and six letters or digits, and renames it over the store when done.
inline constexpr char kNewFileMark[] = ".new-";

// Removes the new files that a copy killed in the middle of a save left
// beside the store: the store's name, kNewFileMark and six letters or
// digits. Only called with the lock held, when no copy is writing one, or
// when the whole store goes.
void removeLeftoverFiles(const QString& path);

}  // namespace store
