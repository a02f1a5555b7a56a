#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <optional>

#include "files/record_file.h"
#include "files/record_notation.h"
#include "files/whole_records.h"

namespace zarukusu::files {

namespace {

// Forces what was written to the disk. A device that cannot be synced at all (EINVAL, ENOTSUP)
// is taken as written; any other error is a write that did not reach the disk.
bool sync_to_disk(const QFileDevice& file) {
  const int handle = file.handle();
  if (handle < 0) return false;
  if (::fsync(handle) == 0) return true;
  return errno == EINVAL || errno == ENOTSUP;
}

}  // namespace

struct RecordFile::Impl {
  QString path;
  Mode mode;
  std::optional<QSaveFile> replacement;  // Replace: the temporary beside the file
  std::optional<QFile> target;           // Append: the file itself
  QByteArray pending;                    // Append: the records kept back until commit
  qint64 earlier_size = 0;               // Append: where its whole records end
  bool created = false;                  // Append: the file did not exist before
  bool committed = false;

  ~Impl() {
    // Without a commit QSaveFile discards its temporary; a file made only to append to is
    // removed again. Either way the file stays as it was.
    if (!committed && created && target) target->remove();
  }

  [[noreturn]] void fail(const char* what, const QFileDevice& device) const {
    throw RecordError(path.toStdString() + ": " + what + ": " + device.errorString().toStdString());
  }

  void commit_replacement() {
    QSaveFile& file = *replacement;
    // QSaveFile::commit() alone misses an error at its final flush (a full disk) and then renames
    // a short temporary over the old file: everything is flushed and synced here first, and on
    // any failure the temporary is dropped and the old file left as it was.
    QString reason;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
      reason = file.errorString();
    } else if (!sync_to_disk(file)) {
      reason = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!reason.isEmpty()) {
      file.cancelWriting();
      throw RecordError(path.toStdString() + ": cannot be written: " + reason.toStdString());
    }
    if (!file.commit()) fail("cannot be written", file);
  }

  // Where the whole records of the file end; beyond lies a record cut short by a crash, which
  // the records appended now must not join.
  qint64 whole_records_end() const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail("cannot be appended to", file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) fail("cannot be appended to", file);
    return whole_records_length(bytes);
  }

  void commit_append() {
    QFile& file = *target;
    if (!created) {
      earlier_size = whole_records_end();
      if (file.size() > earlier_size && !file.resize(earlier_size)) {
        fail("cannot be appended to", file);
      }
    }
    const bool written = file.write(pending) == pending.size() && file.flush();
    if (written && sync_to_disk(file)) {
      file.close();
      return;
    }
    const int error = errno;
    const QString reason =
        written ? QString::fromLocal8Bit(std::strerror(error)) : file.errorString();
    // No half record stays behind: the file is cut back to its whole records (or removed when
    // this append made it).
    if (created) {
      file.close();
      file.remove();
    } else {
      file.resize(earlier_size);
      file.close();
    }
    throw RecordError(path.toStdString() + ": cannot be appended to: " + reason.toStdString());
  }
};

RecordFile::RecordFile(const QString& path, Mode mode) : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  impl_->mode = mode;
  if (mode == Mode::Replace) {
    QSaveFile& file = impl_->replacement.emplace(path);
    if (!file.open(QIODevice::WriteOnly)) impl_->fail("cannot be written", file);
  } else {
    // Opened now, so that a file that cannot be appended to is reported before any work.
    QFile& file = impl_->target.emplace(path);
    impl_->created = !file.exists();
    // Unbuffered: after a failed write no bytes may stay behind in a buffer, to be written
    // after the file was cut back.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
      impl_->fail("cannot be appended to", file);
    }
  }
}

RecordFile::~RecordFile() = default;

void RecordFile::write(const RecordWriter& record) {
  if (impl_->committed) {
    throw RecordError(impl_->path.toStdString() + ": written after it was closed");
  }
  const QByteArray line = record.line().toUtf8() + notation::kLineEnd;
  if (impl_->replacement) {
    if (impl_->replacement->write(line) != line.size()) {
      impl_->fail("cannot be written", *impl_->replacement);
    }
  } else {
    impl_->pending += line;
  }
}

void RecordFile::commit() {
  if (impl_->committed) {
    throw RecordError(impl_->path.toStdString() + ": closed twice");
  }
  impl_->committed = true;
  if (impl_->replacement) {
    impl_->commit_replacement();
  } else {
    impl_->commit_append();
  }
}

}  // namespace zarukusu::files
