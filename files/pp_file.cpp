#include "files/pp_file.h"

#include "files/shared_file_lock.h"

namespace zarukusu::files {

namespace {

const QString kExtension = QStringLiteral(".pp");
const QString kRecordPrefix = QStringLiteral("p");

}  // namespace

QString pp_file_path(const QString& name) {
  return name + kExtension;
}

QString pp_record_label(int record_no) {
  return kRecordPrefix + QString::number(record_no);
}

PpFile::PpFile(const QString& path, Mode mode)
    : path_(path),
      mode_(mode),
      file_(path, mode == Mode::Replace ? files::RecordFile::Mode::Replace
                                        : files::RecordFile::Mode::Append) {}

void PpFile::write(int record_no, double value, std::optional<double> result) {
  files::RecordWriter record;
  record.text(pp_record_label(record_no)).f64(value);
  if (result) {
    record.f64(*result);
  } else {
    record.text(QString());
  }
  file_.write(record);
}

void PpFile::close() {
  if (mode_ == Mode::Replace) {
    file_.commit();
    return;
  }
  // Another program may be appending to the same table: the cut-back to the whole records and
  // the append are one change. Held only here, not while the point is computed.
  const SharedFileLock lock(path_);
  file_.commit();
}

}  // namespace zarukusu::files
