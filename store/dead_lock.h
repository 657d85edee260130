// Lock files left behind by a copy of the game that is gone.
#pragma once

#include <QString>

namespace store {

// Removes the lock file at lockPath when it names no running process: empty
// or garbled (its writer was killed while writing it), or naming a process
// that has ended. A lock of a live copy, or of a copy on another machine
// sharing the folder, is left to be waited for.
void removeDeadLock(const QString& lockPath);

}  // namespace store
