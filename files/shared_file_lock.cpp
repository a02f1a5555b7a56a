/*
 * Guards a file with a lock file beside it. The constructor throws FileInUse only when the lock
 * failed because another holder kept it, and lets other lock failures pass.
 */
#include "files/shared_file_lock.h"

#include "files/texts.h"

namespace zarukusu::files {

FileInUse::FileInUse(const QString& path)
    : RecordError(path.toStdString() + ": in use by another program") {}

QString lock_file_path(const QString& path) {
  return path + QStringLiteral(".lock");
}

QString file_in_use_text(const QString& path) {
  return text_of(kFileInUseText).arg(path);
}

SharedFileLock::SharedFileLock(const QString& path, std::chrono::milliseconds wait)
    : lock_(lock_file_path(path)) {
  if (!lock_.tryLock(wait) && lock_.error() == QLockFile::LockFailedError) throw FileInUse(path);
}

}  // namespace zarukusu::files
