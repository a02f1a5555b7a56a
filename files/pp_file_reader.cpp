/*
 * Reads every record of a PP file as a label text, a value and a result, which is either a number
 * or an empty text. Any RecordError, from opening the file or from any record, becomes a
 * PpReadError with a message naming the file. Because the error propagates out, rows read before
 * the failure are never returned.
 */
#include "files/pp_file_reader.h"

#include <QFileInfo>
#include <utility>

#include "files/record_file.h"
#include "files/texts.h"

namespace zarukusu::files {

namespace {

[[noreturn]] void fail(const QString& text) {
  throw PpReadError(text.toStdString());
}

// The result field: a number, or an empty text where the step reached none.
std::optional<double> read_result(RecordReader& reader) {
  // A non-empty text in the result place is an error, because only the empty text marks a missing
  // result.
  if (!reader.text_next()) return reader.f64();
  if (const QString text = reader.text(); !text.isEmpty()) {
    throw RecordError(
        QStringLiteral("expected a number or an empty text, found \"%1\"").arg(text).toStdString());
  }
  return std::nullopt;
}

}  // namespace

PpRows read_pp_file(const QString& path, bool* cut_record_dropped) {
  // This is cleared first, so after a throw the caller sees false.
  if (cut_record_dropped != nullptr) *cut_record_dropped = false;
  const QString name = QFileInfo(path).fileName();
  // fail never returns, so the catch branch of the lambda needs no return.
  RecordReader reader = [&] {
    try {
      return RecordReader::from_file(path);
    } catch (const RecordError& error) {
      fail(text_of(kPpUnreadableText).arg(name, QString::fromStdString(error.what())));
    }
  }();

  PpRows rows;
  // Records are counted from 1 so that the message can name the one at fault.
  for (int record = 1; !reader.at_end(); ++record) {
    try {
      PpRow row;
      row.label = reader.text();
      row.value = reader.f64();
      row.result = read_result(reader);
      reader.end_record();
      rows.push_back(std::move(row));
    } catch (const RecordError& error) {
      fail(text_of(kPpRecordUnreadableText)
               .arg(name)
               .arg(record)
               .arg(QString::fromStdString(error.what())));
    }
  }
  if (cut_record_dropped != nullptr) *cut_record_dropped = reader.cut_record_dropped();
  return rows;
}

}  // namespace zarukusu::files
