/*
 * Builds the names, record labels and failure messages of PP files, and writes their records. A
 * PpFile wraps a RecordFile opened in replace or append mode; each write adds one record of label,
 * value and result; close commits what was written.
 */
#include "pp/pp_file.h"

#include <array>

namespace zarukusu::pp {

namespace {

const QString kExtension = QStringLiteral(".pp");
const QString kRecordPrefix = QStringLiteral("p");

// The favourite variables and the title index of the saved equations.
const std::array kProgramFiles = {QStringLiteral("hensu"), QStringLiteral("FTitles")};

}  // namespace

QString pp_file_path(const QString& name) {
  return name + kExtension;
}

// Checks run in order and the first failure wins: empty, then a slash or backslash (for example
// "a/b"), then an exact match with a program file name.
QString pp_name_refusal(const QString& name) {
  if (name.isEmpty()) return QStringLiteral("ファイル名を入力してください");
  if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
    return QStringLiteral("ファイル名に「/」や「\\」は使えません");
  }
  for (const QString& reserved : kProgramFiles) {
    if (name == reserved) {
      return QStringLiteral(
                 "「%1」はこのプログラムのデータファイルの名前です。"
                 "別のファイル名を入力してください")
          .arg(name);
    }
  }
  return {};
}

// For example, record 3 gives "p3".
QString pp_record_label(int record_no) {
  return kRecordPrefix + QString::number(record_no);
}

QString pp_file_failure(const QString& path) {
  return QStringLiteral("PPファイル「%1」に書き込めません").arg(path);
}

PpFile::PpFile(const QString& path, Mode mode)
    : file_(path, mode == Mode::Replace ? platform::RecordFile::Mode::Replace
                                        : platform::RecordFile::Mode::Append) {}

void PpFile::write(int record_no, double value, std::optional<double> result) {
  platform::RecordWriter record;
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

}  // namespace zarukusu::pp
