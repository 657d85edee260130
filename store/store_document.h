// One file of the program's store: found in the user's config folder, read
// whole as it stands, changed only under its lock from a fresh read, and
// replaced whole. A failed save is kept, with its reason in the player's
// words, for the program to tell.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

#include "store/store_file.h"

namespace store {

// The folder of the store: TAVI in the user's config folder.
QString storeFolder();

// Every file the store holds, by name in its folder. A new kind of file is
// named here, so that UnInstall takes it too.
inline constexpr const char* kStoreDocuments[] = {"TAVI.ini"};

class StoreDocument {
 public:
  // name: the file's name in the store's folder, one of kStoreDocuments.
  explicit StoreDocument(const char* name);

  QString path() const { return file; }
  // The file as it stands, without the lock (a save replaces it whole by a
  // rename, so this is one whole version of it); empty when it is absent
  // or cannot be read, in which case a save will say why.
  QByteArray read() const;
  // Makes the file what edit makes of it. When the file as it stands comes
  // out the same, nothing is written, not even the lock; otherwise edit is
  // given the file read again under the lock, so no other copy's save comes
  // in between. Does nothing once the store was removed. Once a lock was
  // held too long in this run, a later save that would write fails at once,
  // for the same reason, rather than wait for it again.
  void update(const std::function<QByteArray(QByteArrayView file)>& edit);

  bool failed() const { return fault.kind != StoreFault::None; }
  // Why the first failed save of this run failed, in the player's words:
  // the lock another program holds, a file that is no regular file or is
  // (or would be made) too large, or the system's reason (a full disk, a file that is not
  // the player's to write).
  QString failureReason() const;

  // Removes the whole store: every file of kStoreDocuments with its lock and
  // what a killed save left of it, then the folder if nothing else is in it.
  // A file of the player's in the folder stays. Failures are ignored, and no
  // later update of any document of the store in this process writes anything.
  void removeStore();

 private:
  void fail(const StoreFault& why);

  QString file;
  StoreFault fault;          // the first failure of this run
  bool lockGivenUp = false;  // a holder kept the lock past the bound in this run
};

}  // namespace store
