/*
 * Turns the text of the delimited record notation into records of fields, and hands those fields
 * out one by one as typed values. from_file keeps only the bytes up to the last line end, decodes
 * them as UTF-8 and passes them to from_text, which splits the lines into fields and notes for
 * each field whether it was quoted. A caller then takes each field in order with text, u8, i16,
 * f32, f64, flag or value, and closes each record with end_record. The cursor record_ and field_
 * is the state these calls share. Faults throw RecordError naming the line or the record, and the
 * file when there is one.
 */
#include <QFile>
#include <QStringDecoder>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "engine/engine.h"
#include "files/record_file.h"
#include "files/record_notation.h"
#include "files/whole_records.h"

namespace zarukusu::files {

namespace {

constexpr QChar kByteOrderMark(0xFEFF);

bool is_line_end(QChar c) {
  return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Each CR, LF or CRLF ends a line, and a final line end starts no empty last line: "a\r\nb\n"
// yields "a" and "b", while "\r\r" yields two empty lines. An empty text yields no lines.
std::vector<QStringView> split_lines(QStringView text) {
  std::vector<QStringView> lines;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && !is_line_end(text[end])) ++end;
    lines.push_back(text.sliced(start, end - start));
    // A CR directly followed by an LF is one line end, not two, so no empty line is left between
    // them.
    if (end < text.size() && text[end] == QLatin1Char('\r') && end + 1 < text.size() &&
        text[end + 1] == QLatin1Char('\n')) {
      ++end;
    }
    start = end + 1;  // past the line end; a final line end starts no further line
  }
  return lines;
}

// A field as it stands in the file, for messages.
QString shown(const QString& content, bool quoted) {
  return quoted ? QLatin1Char(notation::kQuote) + content + QLatin1Char(notation::kQuote) : content;
}

RecordError line_error(std::size_t line, const QString& what) {
  return RecordError(QStringLiteral("line %1: %2").arg(line).arg(what).toStdString());
}

}  // namespace

RecordReader RecordReader::from_text(const QString& text) {
  RecordReader reader;
  QStringView rest(text);
  // A leading byte order mark, if the decoded text still holds one, is kept out of the first
  // field.
  if (rest.startsWith(kByteOrderMark)) rest = rest.sliced(1);
  const std::vector<QStringView> lines = split_lines(rest);
  // Lines are numbered from 1 for the messages.
  for (std::size_t number = 1; number <= lines.size(); ++number) {
    const QStringView line = lines[number - 1];
    std::vector<Field> fields;
    qsizetype at = 0;
    // An empty line is a record without fields; otherwise every comma starts another field.
    while (!line.isEmpty()) {
      Field field;
      // A quoted text runs to the next quote and has no escape for a quote inside it. So "a""b"
      // fails: the first field closes after a, and the next character is a quote, not a comma.
      if (at < line.size() && line[at] == QLatin1Char(notation::kQuote)) {
        const qsizetype close = line.indexOf(QLatin1Char(notation::kQuote), at + 1);
        if (close < 0) throw line_error(number, QStringLiteral("a text has no closing quote"));
        field.content = line.sliced(at + 1, close - at - 1).toString();
        field.quoted = true;
        at = close + 1;
        if (at < line.size() && line[at] != QLatin1Char(notation::kSeparator)) {
          throw line_error(number, QStringLiteral("a text is followed by more than a comma"));
        }
      } else {
        // An unquoted field runs to the next comma or to the line's end. Its quoted flag stays
        // false, which is how text() tells it from a quoted field with the same content.
        qsizetype comma = line.indexOf(QLatin1Char(notation::kSeparator), at);
        if (comma < 0) comma = line.size();
        field.content = line.sliced(at, comma - at).toString();
        if (field.content.contains(QLatin1Char(notation::kQuote))) {
          throw line_error(number, QStringLiteral("a quote inside a field: ") + field.content);
        }
        at = comma;
      }
      fields.push_back(std::move(field));
      // A trailing comma still opens one more field. For "a,", at stops on the comma at 1, short
      // of the size 2, so a second, empty unquoted field follows.
      if (at >= line.size()) break;
      ++at;  // past the comma
    }
    reader.records_.push_back(std::move(fields));
  }
  return reader;
}

RecordReader RecordReader::from_file(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw RecordError(path.toStdString() +
                      ": cannot be opened: " + file.errorString().toStdString());
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    throw RecordError(path.toStdString() + ": cannot be read: " + file.errorString().toStdString());
  }
  // The cut record is set aside before decoding: a crash may have cut it inside a character.
  const qsizetype whole = whole_records_length(bytes);
  QStringDecoder decode(QStringDecoder::Utf8);
  const QString text = decode(QByteArrayView(bytes).first(whole));
  if (decode.hasError()) throw RecordError(path.toStdString() + ": is not UTF-8 text");
  try {
    RecordReader reader = from_text(text);
    reader.source_ = path;
    // True when bytes followed the last line end, so the caller can say once that a cut record was
    // set aside.
    reader.cut_record_dropped_ = whole < bytes.size();
    return reader;
  } catch (const RecordError& error) {
    // from_text knows no path, so its line errors get the path as a prefix here.
    throw RecordError(path.toStdString() + ": " + error.what());
  }
}

bool RecordReader::at_end() const {
  return record_ >= records_.size();
}

// Always throws. Record numbers are shown counting from 1, and a source path leads the message
// only when one was set, as from_file does.
void RecordReader::fail(const QString& what) const {
  QString where = QStringLiteral("record %1").arg(record_ + 1);
  if (!source_.isEmpty()) where = source_ + QStringLiteral(", ") + where;
  throw RecordError((where + QStringLiteral(": ") + what).toStdString());
}

// Looks at the next field without taking it. It is true only for a quoted field, and false past
// the last record or past the current record's fields.
bool RecordReader::text_next() const {
  if (at_end()) return false;
  const std::vector<Field>& fields = records_[record_];
  return field_ < fields.size() && fields[field_].quoted;
}

// Hands out the next field of the current record and moves past it; `expected` only shapes the
// messages. fail throws, so no path returns without a field.
const RecordReader::Field& RecordReader::next_field(const char* expected) {
  if (at_end()) fail(QStringLiteral("no record left for %1").arg(QLatin1String(expected)));
  const std::vector<Field>& fields = records_[record_];
  if (field_ >= fields.size()) {
    fail(QStringLiteral("the record ends before field %1 (%2)")
             .arg(field_ + 1)
             .arg(QLatin1String(expected)));
  }
  return fields[field_++];
}

namespace {

// The number a field holds, read without regard to the locale. Anything but a whole field of
// number syntax is an error; so is a number beyond the range of the type (a number too small
// for it reads as zero, as a float conversion would give).
template <typename Number>
std::optional<Number> parse_number(const QString& content, bool& out_of_range) {
  // Cleared first, so the flag reflects this call only.
  out_of_range = false;
  const QByteArray bytes = content.toLatin1();
  const char* first = bytes.constData();
  const char* last = first + bytes.size();
  // Empty content is no number rather than an out-of-range one, so f32 reports it as "expected a
  // number".
  if (content.isEmpty()) return std::nullopt;
  Number value{};
  // from_chars takes no leading spaces or plus sign, so " 5" and "+5" are refused. For floats it
  // accepts "inf" and "nan", so those read back as written.
  const auto [end, error] = std::from_chars(first, last, value);
  // Anything left over makes the field no number, even after an overflow: "1e999x" is no number,
  // while "1e999" is out of range.
  if (error == std::errc::invalid_argument || end != last) return std::nullopt;
  if (error == std::errc()) return value;
  // from_chars reports both overflow and underflow as result_out_of_range; reading the text again
  // as a long double tells them apart. For a float, "1e-50" reads as a long double below 1 in size
  // and becomes 0, while "1e50" reads at 1 or more and falls through to out of range.
  if constexpr (std::is_floating_point_v<Number>) {
    long double wide = 0;
    const auto [wide_end, wide_error] = std::from_chars(first, last, wide);
    if (wide_error == std::errc() && wide_end == last && std::fabs(wide) < 1) {
      return static_cast<Number>(wide);
    }
    // Too small even for a long double: zero all the same, with its sign. The number reader of
    // the keypad tells which way such a number fell out of range (0 or an infinity).
    if (wide_error == std::errc::result_out_of_range &&
        text_to_number(std::string_view(first, last)) == 0) {
      // The sign comes from the text, so "-1e-5000" reads as -0.
      return content.startsWith(QLatin1Char('-')) ? -Number{0} : Number{0};
    }
  }
  // Integers beyond int also end here; u8 and i16 ignore the flag and report them as outside their
  // own range.
  out_of_range = true;
  return std::nullopt;
}

}  // namespace

// Only a quoted field is a text; an unquoted one is refused even when its content would do.
QString RecordReader::text() {
  const Field& field = next_field("a text");
  if (!field.quoted)
    fail(QStringLiteral("expected a quoted text, found ") + shown(field.content, field.quoted));
  return field.content;
}

// The field is read as an int and then checked against 0 to 255, so "256", "-1" and "99999999999"
// all give the same message. A quoted "5" is refused as well.
std::uint8_t RecordReader::u8() {
  const Field& field = next_field("a number from 0 to 255");
  bool out_of_range = false;
  const std::optional<int> number =
      field.quoted ? std::nullopt : parse_number<int>(field.content, out_of_range);
  if (!number || *number < 0 || *number > std::numeric_limits<std::uint8_t>::max()) {
    fail(QStringLiteral("expected a number from 0 to 255, found ") +
         shown(field.content, field.quoted));
  }
  return static_cast<std::uint8_t>(*number);
}

// Works as u8 does, for the range of a 16-bit signed number.
std::int16_t RecordReader::i16() {
  const Field& field = next_field("a number from -32768 to 32767");
  bool out_of_range = false;
  const std::optional<int> number =
      field.quoted ? std::nullopt : parse_number<int>(field.content, out_of_range);
  if (!number || *number < std::numeric_limits<std::int16_t>::min() ||
      *number > std::numeric_limits<std::int16_t>::max()) {
    fail(QStringLiteral("expected a number from -32768 to 32767, found ") +
         shown(field.content, field.quoted));
  }
  return static_cast<std::int16_t>(*number);
}

float RecordReader::f32() {
  const Field& field = next_field("a number");
  bool out_of_range = false;
  const std::optional<float> number =
      field.quoted ? std::nullopt : parse_number<float>(field.content, out_of_range);
  // The range check comes first, so "1e50" is named as beyond a float rather than as no number.
  if (out_of_range) fail(QStringLiteral("a number beyond the range of a float: ") + field.content);
  if (!number)
    fail(QStringLiteral("expected a number, found ") + shown(field.content, field.quoted));
  return *number;
}

double RecordReader::f64() {
  const Field& field = next_field("a number");
  bool out_of_range = false;
  const std::optional<double> number =
      field.quoted ? std::nullopt : parse_number<double>(field.content, out_of_range);
  if (out_of_range) fail(QStringLiteral("a number beyond the range of a double: ") + field.content);
  if (!number)
    fail(QStringLiteral("expected a number, found ") + shown(field.content, field.quoted));
  return *number;
}

double RecordReader::number_in_mode(bool precise) {
  // Straight to the nearest float, not through the nearest double: rounding twice would give a
  // neighbour of a few floats (7.038531e-26 among them) from their own shortest texts.
  return precise ? f64() : f32();
}

// Only the exact unquoted tokens count as flags; a quoted "#TRUE#" is a text and is refused.
bool RecordReader::flag() {
  const Field& field = next_field("a flag");
  if (!field.quoted && field.content == QLatin1String(notation::kTrue)) return true;
  if (!field.quoted && field.content == QLatin1String(notation::kFalse)) return false;
  fail(QStringLiteral("expected %1 or %2, found ")
           .arg(QLatin1String(notation::kTrue), QLatin1String(notation::kFalse)) +
       shown(field.content, field.quoted));
}

// The flag tokens are tried before numbers. Any other unquoted field must read as a double, and
// quoted fields always fail.
ValueCell RecordReader::value() {
  const Field& field = next_field("a number or a flag");
  if (!field.quoted) {
    if (field.content == QLatin1String(notation::kTrue)) return Flag{true};
    if (field.content == QLatin1String(notation::kFalse)) return Flag{false};
    bool out_of_range = false;
    const std::optional<double> number = parse_number<double>(field.content, out_of_range);
    if (number) return *number;
    if (out_of_range) {
      fail(QStringLiteral("a number beyond the range of a double: ") + field.content);
    }
  }
  fail(QStringLiteral("expected a number or a flag, found ") + shown(field.content, field.quoted));
}

// Every field of the record must have been taken before the cursor moves on: after two of three
// fields this fails with "1 of 3 fields left unread".
void RecordReader::end_record() {
  if (at_end()) fail(QStringLiteral("no record left to end"));
  const std::size_t fields = records_[record_].size();
  if (field_ < fields)
    fail(QStringLiteral("%1 of %2 fields left unread").arg(fields - field_).arg(fields));
  ++record_;
  field_ = 0;
}

}  // namespace zarukusu::files
