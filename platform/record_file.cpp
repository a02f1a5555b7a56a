#include <QFile>
#include <QSaveFile>
#include <optional>

#include "platform/record_file.h"
#include "platform/record_notation.h"

namespace zarukusu::platform {

struct RecordFile::Impl {
  QString path;
  Mode mode;
  std::optional<QSaveFile> replacement;  // Replace: the temporary beside the file
  std::optional<QFile> target;           // Append: the file itself
  QByteArray pending;                    // Append: the records kept back until commit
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
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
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
    if (!impl_->replacement->commit()) impl_->fail("cannot be written", *impl_->replacement);
    return;
  }
  QFile& file = *impl_->target;
  if (file.write(impl_->pending) != impl_->pending.size() || !file.flush()) {
    impl_->fail("cannot be appended to", file);
  }
  file.close();
}

}  // namespace zarukusu::platform
