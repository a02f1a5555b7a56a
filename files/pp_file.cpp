#include "files/pp_file.h"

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
    : file_(path, mode == Mode::Replace ? files::RecordFile::Mode::Replace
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
  file_.commit();
}

}  // namespace zarukusu::files
