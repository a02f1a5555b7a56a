#pragma once

// Two programs may work in one folder. A read-modify-write of a file both may change (the title
// index, the favourites) holds a lock file beside it for the whole change, so that neither
// writes back a copy that misses what the other just added or removed.

#include <QLockFile>
#include <QString>
#include <chrono>

#include "files/record_file.h"

namespace zarukusu::files {

// How long a change waits for another program to finish its own.
inline constexpr std::chrono::milliseconds kSharedFileWait{2000};

// Another program held the lock for longer than the wait.
class FileInUse : public RecordError {
 public:
  explicit FileInUse(const QString& path);
};

// The lock file that guards `path`: its name with ".lock" appended, beside it.
QString lock_file_path(const QString& path);

// The message shown when a change was given up because another program holds the file.
QString file_in_use_text(const QString& path);

class SharedFileLock {
 public:
  // Takes the lock, waiting up to `wait`. A lock left behind by a program that ended is taken
  // over. Throws FileInUse when another program keeps it. A lock that cannot be made at all (a
  // folder that cannot be written, a full disk) is gone without: the change then fails on its
  // own file with the message that names it, or, where only that file is writable, goes ahead
  // as it would alone.
  explicit SharedFileLock(const QString& path, std::chrono::milliseconds wait = kSharedFileWait);
  ~SharedFileLock() = default;  // lets go

  SharedFileLock(const SharedFileLock&) = delete;
  SharedFileLock& operator=(const SharedFileLock&) = delete;

 private:
  QLockFile lock_;
};

}  // namespace zarukusu::files
