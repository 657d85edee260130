// Lock files left behind by a copy of the game that is gone.
#pragma once

#include <QString>

#include <chrono>

namespace store {

// Removes the lock file at lockPath when it names no running process: empty
// or garbled (its writer was killed while writing it), or naming a process
// that has ended. A lock of a live copy, or of a copy on another machine
// sharing the folder, is left to be waited for. One the user may not even
// read (another user's, in the user's folder) counts as dead once it is
// older than oldAfter, the longest a live copy holds its lock.
void removeDeadLock(const QString& lockPath, std::chrono::milliseconds oldAfter);

}  // namespace store
