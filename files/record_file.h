#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace zarukusu::files {

// The delimited record notation of every data file: UTF-8, one record a line ended by CR LF,
// fields separated by commas, texts in double quotes (a comma inside quotes belongs to the
// text; a text cannot hold a double quote), numbers in decimal with a period, flags as #TRUE#
// and #FALSE#. Numbers are written and read without regard to the locale; a float or double
// is written as the shortest text that reads back as the same value ("inf", "-inf" and "nan"
// for the values that are not finite).

struct Flag {
  bool value = false;
  bool operator==(const Flag&) const = default;
};
// A general value cell keeps a number as a number and a flag as a flag.
using ValueCell = std::variant<double, Flag>;

// A field of the wrong type, a short record, a file that cannot be opened or written.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Builds one record (one line) field by field.
class RecordWriter {
 public:
  // Throws RecordError for a text holding a double quote or a line end, which could not be
  // read back.
  RecordWriter& text(const QString& value);
  RecordWriter& u8(std::uint8_t value);
  RecordWriter& i16(std::int16_t value);
  RecordWriter& f32(float value);   // shortest text that reads back as the same float
  RecordWriter& f64(double value);  // shortest text that reads back as the same double
  // A value of the record as its mode keeps it: f64 in the double-precision mode, otherwise f32
  // of its float, as every file was written before that mode.
  RecordWriter& number_in_mode(double value, bool precise);
  RecordWriter& flag(bool value);
  RecordWriter& value(const ValueCell& cell);
  QString line() const;  // the fields joined by commas, without the line end

 private:
  QStringList fields_;
};

// Reads the fields of a whole file one after another, record by record.
class RecordReader {
 public:
  // Reads the whole file; throws RecordError when it cannot be opened, is not UTF-8 or holds
  // an unterminated quote (the message names the file). A last line without a line end is a
  // record cut short: it is set aside unread (see whole_records.h).
  static RecordReader from_file(const QString& path);
  // Line ends CR LF or LF; a final line end does not start another record.
  static RecordReader from_text(const QString& text);

  bool at_end() const;  // no more records
  // The file ended in a record cut short, which was set aside.
  bool cut_record_dropped() const { return cut_record_dropped_; }
  // The next field of the current record is a quoted text: for a field that holds either a
  // text or a number.
  bool text_next() const;
  // Each reads the next field of the current record and converts it; throws RecordError for a
  // missing field or a field that does not convert to the type: a text must be quoted, a
  // number must not be, an integer out of the range of its type or a finite number beyond the
  // range of a float or double is an error, and a flag is one of the two tokens.
  QString text();
  std::uint8_t u8();
  std::int16_t i16();
  float f32();
  double f64();
  // A value for the record as its mode keeps it, whatever the number of its digits: f64 in the
  // double-precision mode; otherwise f32, the nearest float, and a finite number beyond the
  // range of a float refused, as every file was read before that mode.
  double number_in_mode(bool precise);
  bool flag();
  ValueCell value();
  // Moves to the next record; throws RecordError when the current one has unread fields.
  void end_record();

 private:
  struct Field {
    QString content;  // without the quotes of a text
    bool quoted = false;
  };
  const Field& next_field(const char* expected);
  [[noreturn]] void fail(const QString& what) const;

  QString source_;  // the file read, named in errors
  bool cut_record_dropped_ = false;
  std::vector<std::vector<Field>> records_;
  std::size_t record_ = 0;
  std::size_t field_ = 0;
};

// Writes records to a file. Replace writes a temporary beside the file and renames it over the
// old one on commit, only once every byte was flushed and synced without error, so a failed
// write never destroys the old file; append first cuts the file back to its whole records (a
// record cut short by a crash stays no part of it), then adds to the end, synced to the disk,
// and a failed or short append is cut back to those whole records. The records written are kept
// back until commit; without a commit (an exception on the way) the file is left as it was, in
// both modes. A caller that shares the file with other programs holds its lock over the commit
// of an append.
class RecordFile {
 public:
  enum class Mode { Replace, Append };
  RecordFile(const QString& path, Mode mode);  // throws RecordError when it cannot be opened
  ~RecordFile();
  void write(const RecordWriter& record);  // throws RecordError
  void commit();                           // throws RecordError; required to keep the data

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zarukusu::files
