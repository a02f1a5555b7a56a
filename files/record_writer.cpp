/*
 * Builds one record as a list of field texts. Each method appends one field and returns the
 * writer, so the calls chain in the order the reader takes the fields back with its methods of the
 * same names. line joins the fields with commas and adds no line end.
 */
#include <array>
#include <charconv>
#include <system_error>

#include "engine/engine.h"
#include "files/record_file.h"
#include "files/record_notation.h"

namespace zarukusu::files {

namespace {

// std::to_chars: locale-independent, and without a precision it gives the shortest text that
// reads back as the same value.
template <typename Number>
QString number_text(Number value) {
  std::array<char, 64> buffer{};
  // Without a precision, to_chars writes the shortest text that reads back as the same value of
  // that type, so 0.1f is written as "0.1".
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (error != std::errc()) throw RecordError("a number could not be written");
  return QString::fromLatin1(buffer.data(), end - buffer.data());
}

}  // namespace

RecordWriter& RecordWriter::text(const QString& value) {
  // The reader has no escape for a quote and splits lines at CR and LF, so such a text could not
  // read back.
  if (value.contains(QLatin1Char(notation::kQuote))) {
    throw RecordError("a text holding a double quote cannot be stored: " + value.toStdString());
  }
  if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'))) {
    throw RecordError("a text holding a line end cannot be stored: " + value.toStdString());
  }
  fields_ << QLatin1Char(notation::kQuote) + value + QLatin1Char(notation::kQuote);
  return *this;
}

RecordWriter& RecordWriter::u8(std::uint8_t value) {
  fields_ << number_text(static_cast<unsigned>(value));
  return *this;
}

RecordWriter& RecordWriter::i16(std::int16_t value) {
  fields_ << number_text(static_cast<int>(value));
  return *this;
}

RecordWriter& RecordWriter::f32(float value) {
  fields_ << number_text(value);
  return *this;
}

RecordWriter& RecordWriter::f64(double value) {
  fields_ << number_text(value);
  return *this;
}

RecordWriter& RecordWriter::number_in_mode(double value, bool precise) {
  // The nearest float, as the float mode stores it; exact for a value of that mode.
  return precise ? f64(value) : f32(static_cast<float>(value_in_mode(value, false)));
}

RecordWriter& RecordWriter::flag(bool value) {
  fields_ << QString::fromLatin1(value ? notation::kTrue : notation::kFalse);
  return *this;
}

RecordWriter& RecordWriter::value(const ValueCell& cell) {
  if (const auto* number = std::get_if<double>(&cell)) return f64(*number);
  return flag(std::get<Flag>(cell).value);
}

// A record with no fields gives an empty line, which the reader takes back as a record without
// fields.
QString RecordWriter::line() const {
  return fields_.join(QLatin1Char(notation::kSeparator));
}

}  // namespace zarukusu::files
