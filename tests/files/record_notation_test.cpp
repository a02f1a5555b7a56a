/*
 * Tests the record notation by pairing RecordWriter with RecordReader: write_cell and read_like
 * send a Cell to the typed write or read call that matches its alternative. A table of sample
 * records is written, joined with CR LF, parsed back and compared cell by cell with same. Other
 * tests fix the exact text the writer produces and show that numbers ignore the C++ and Qt
 * locales. They also cover how line ends and empty lines split records, how tiny and huge numbers
 * read, and that each malformed input in kFaults throws RecordError. A reader is used strictly in
 * order: read every field of a record, then call end_record before reading the next record.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <locale>
#include <string>
#include <variant>
#include <vector>

#include "files/record_file.h"

namespace zarukusu::files {
namespace {

// One field of a round trip, as the type its reader reads it as (bool: a flag).
using Cell = std::variant<QString, std::uint8_t, std::int16_t, float, double, bool, ValueCell>;

// Merges several lambdas into one visitor, so std::visit calls the lambda whose parameter matches
// the alternative held; C++20 aggregate deduction makes a deduction guide unnecessary.
template <typename... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

void write_cell(RecordWriter& writer, const Cell& cell) {
  // A bool cell goes out through flag, so it is written as a flag and never as a number.
  std::visit(
      Overloaded{[&](const QString& v) { writer.text(v); }, [&](std::uint8_t v) { writer.u8(v); },
                 [&](std::int16_t v) { writer.i16(v); }, [&](float v) { writer.f32(v); },
                 [&](double v) { writer.f64(v); }, [&](bool v) { writer.flag(v); },
                 [&](const ValueCell& v) { writer.value(v); }},
      cell);
}

Cell read_like(RecordReader& reader, const Cell& like) {
  // Only the alternative held by like picks the reader call, and its value is ignored, so a
  // successful read returns a cell with the same index as like.
  return std::visit(Overloaded{[&](const QString&) -> Cell { return reader.text(); },
                               [&](std::uint8_t) -> Cell { return reader.u8(); },
                               [&](std::int16_t) -> Cell { return reader.i16(); },
                               [&](float) -> Cell { return reader.f32(); },
                               [&](double) -> Cell { return reader.f64(); },
                               [&](bool) -> Cell { return reader.flag(); },
                               [&](const ValueCell&) -> Cell { return reader.value(); }},
                    like);
}

// The same value, bit for bit for numbers (so that -0 is not 0), and any NaN for a NaN.
bool same(const Cell& a, const Cell& b) {
  // Different alternatives never match, even for equal numbers such as std::uint8_t{0} and
  // std::int16_t{0}.
  if (a.index() != b.index()) return false;
  if (const float* x = std::get_if<float>(&a)) {
    const float y = std::get<float>(b);
    // Any NaN matches any NaN, because its payload need not survive the text; otherwise the bits
    // are compared, so -0.0f against 0.0f fails where == would pass.
    return std::isnan(*x) ? std::isnan(y)
                          : std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(y);
  }
  if (const double* x = std::get_if<double>(&a)) {
    const double y = std::get<double>(b);
    return std::isnan(*x) ? std::isnan(y)
                          : std::bit_cast<std::uint64_t>(*x) == std::bit_cast<std::uint64_t>(y);
  }
  if (const ValueCell* x = std::get_if<ValueCell>(&a)) {
    const ValueCell& y = std::get<ValueCell>(b);
    if (x->index() != y.index()) return false;
    // A numeric value cell goes back through same as a double cell, so -0 and NaN follow the
    // double rules; only a flag cell falls through to ==.
    if (const double* n = std::get_if<double>(x)) return same(*n, std::get<double>(y));
    return *x == y;
  }
  // Texts, integers and bools compare with the variant's own ==.
  return a == b;
}

// Renders a cell as the writer would put it on a line, so a failure message shows both sides in
// the file's own notation.
std::string describe(const Cell& cell) {
  RecordWriter writer;
  write_cell(writer, cell);
  return writer.line().toStdString();
}

// One line of the round trip: a name for SCOPED_TRACE and the cells written to that line in order.
struct RoundTrip {
  const char* name;
  std::vector<Cell> cells;
};

const float kInfinity = std::numeric_limits<float>::infinity();

// The samples sit at the edges of each type: texts with commas, full-width characters, an empty
// text, blank edges, and texts that look like a flag or a number; both ends of u8 and i16; 2^24,
// the largest float, the smallest normal and denormal floats, -0, both infinities and NaN; and a
// double one step above 1, the smallest denormal double and the smallest normal double.
const std::vector<RoundTrip> kRoundTrips = {
    {"texts",
     {QString("a,b"), QString("式の組み立て,２"), QString(""), QString(" 前後に空白 "),
      QString("#TRUE#"), QString("12"), QString(",")}},
    {"small integers",
     {std::uint8_t{0}, std::uint8_t{255}, std::int16_t{-32768}, std::int16_t{32767},
      std::int16_t{-1}, std::int16_t{0}}},
    {"floats",
     {0.1f, -2.5f, 10.1908455f, 16777216.0f, 3.4028235e38f, -1.17549435e-38f, 1e-45f, -0.0f, 1e10f,
      1e-5f, kInfinity, -kInfinity, std::numeric_limits<float>::quiet_NaN()}},
    {"doubles",
     {0.1, 1.0000000000000002, -1e300, 5e-324, 2.2250738585072014e-308, 123456789012345.0}},
    {"flags", {true, false}},
    {"value cells",
     {ValueCell{3.5}, ValueCell{Flag{true}}, ValueCell{-0.25}, ValueCell{Flag{false}},
      ValueCell{0.0}}},
    {"a record of every kind",
     {QString("x"), std::uint8_t{7}, std::int16_t{-300}, 0.3f, 0.3, true, ValueCell{Flag{true}}}},
};

// Every sample record becomes one line ending in CR LF, and all lines go into a single text that
// is then read back in the same order.
TEST(RecordNotationTest, ReaderGivesBackWhatTheWriterWrote) {
  QString file;
  for (const RoundTrip& trip : kRoundTrips) {
    RecordWriter writer;
    for (const Cell& cell : trip.cells) write_cell(writer, cell);
    file += writer.line() + "\r\n";
  }
  RecordReader reader = RecordReader::from_text(file);
  for (const RoundTrip& trip : kRoundTrips) {
    SCOPED_TRACE(trip.name);
    // ASSERT rather than EXPECT, so a missing record stops the test instead of reading past the
    // end.
    ASSERT_FALSE(reader.at_end());
    for (const Cell& cell : trip.cells) {
      // The sample cell decides which type to read; the line itself carries no types.
      const Cell read = read_like(reader, cell);
      EXPECT_TRUE(same(read, cell)) << "wrote " << describe(cell) << ", read " << describe(read);
    }
    // end_record is needed after the last field; leaving a record unfinished throws, as the faults
    // below show.
    reader.end_record();
  }
  // The trailing CR LF after the last record must not count as one more, empty record.
  EXPECT_TRUE(reader.at_end());
}

// Texts are quoted and keep the comma inside them, numbers and value cells are bare, and flags
// appear as #TRUE# and #FALSE#; value(Flag{true}) writes the same token as flag(true).
TEST(RecordNotationTest, WritesTheAgreedNotation) {
  const QString line = RecordWriter()
                           .text("a,b")
                           .i16(-5)
                           .u8(200)
                           .f32(0.1f)
                           .f64(2.5)
                           .flag(true)
                           .flag(false)
                           .value(Flag{true})
                           .value(-0.75)
                           .text("変数")
                           .line();
  EXPECT_EQ(line, "\"a,b\",-5,200,0.1,2.5,#TRUE#,#FALSE#,#TRUE#,-0.75,\"変数\"");
}

// Each float gets the fewest digits that read back to the same bits: 0.3f prints as 0.3 although
// its exact value is longer, and 0.1 + 0.2 as a double needs seventeen significant digits.
TEST(RecordNotationTest, FloatsAreWrittenShortestButExact) {
  EXPECT_EQ(RecordWriter().f32(10.1908455f).line(), "10.1908455");  // needs all nine digits
  EXPECT_EQ(RecordWriter().f32(0.3f).line(), "0.3");
  EXPECT_EQ(RecordWriter().f32(3.5f).line(), "3.5");
  EXPECT_EQ(RecordWriter().f64(0.1 + 0.2).line(), "0.30000000000000004");
}

// A decimal comma wherever the locale could reach.
struct CommaDecimals : std::numpunct<char> {
  // With a comma as the decimal point, any formatting or parsing that honoured std::locale would
  // produce 1,5 instead of 1.5.
  char do_decimal_point() const override { return ','; }
};

// Switches both the global C++ locale and Qt's default locale to comma decimals, writes and reads,
// and restores both before any check runs.
TEST(RecordNotationTest, NumbersIgnoreTheLocale) {
  // std::locale::global returns the previous global locale, which is kept here so it can be
  // restored.
  const std::locale old_locale =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const QLocale old_qlocale;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QString line = RecordWriter().f32(1.5f).f64(-0.25).line();
  // Only the first field is read, and it must come out as 2.75 with a decimal point, whatever the
  // locale says.
  RecordReader reader = RecordReader::from_text("2.75,1,5");
  const double read = reader.f64();
  QLocale::setDefault(old_qlocale);
  std::locale::global(old_locale);

  EXPECT_EQ(line, "1.5,-0.25");
  EXPECT_EQ(read, 2.75);
}

// Both CR LF and a bare LF end a record, and a last record with no line end is still read.
TEST(RecordNotationTest, RecordsEndWithCrLfOrLf) {
  RecordReader crlf = RecordReader::from_text("\"a\",1\r\n\"b\",2\r\n");
  RecordReader lf = RecordReader::from_text("\"a\",1\n\"b\",2");
  for (RecordReader* reader : {&crlf, &lf}) {
    EXPECT_EQ(reader->text(), "a");
    EXPECT_EQ(reader->i16(), 1);
    reader->end_record();
    EXPECT_FALSE(reader->at_end());
    EXPECT_EQ(reader->text(), "b");
    EXPECT_EQ(reader->i16(), 2);
    EXPECT_FALSE(reader->at_end());  // until the record is ended
    reader->end_record();
    EXPECT_TRUE(reader->at_end());  // the final line end makes no empty record
  }
}

// An empty text holds no records at all, while an empty line is a record with zero fields that
// end_record can close at once.
TEST(RecordNotationTest, EmptyTextHasNoRecordsAndAnEmptyLineIsARecordWithoutFields) {
  EXPECT_TRUE(RecordReader::from_text("").at_end());
  RecordReader reader = RecordReader::from_text("\r\n1\r\n");
  ASSERT_FALSE(reader.at_end());
  reader.end_record();
  EXPECT_EQ(reader.i16(), 1);
  reader.end_record();
  EXPECT_TRUE(reader.at_end());
}

// Values below a type's smallest denormal read as zero, keeping their sign, so -1e-50 as a float
// gives -0; 1e-400 is below the smallest double of about 5e-324, while 1e-40 lies above the
// smallest float denormal of about 1.4e-45.
TEST(RecordNotationTest, NumbersTooSmallForTheirTypeReadAsZero) {
  RecordReader reader = RecordReader::from_text("1e-50,-1e-50,1e-400,1e-40");
  EXPECT_EQ(reader.f32(), 0.0f);
  EXPECT_TRUE(std::signbit(reader.f32()));
  EXPECT_EQ(reader.f64(), 0.0);
  EXPECT_GT(reader.f32(), 0.0f);  // a denormal float is still a float
  reader.end_record();
}

// Exponents beyond even long double's range still read as signed zeros: an upper-case E, an
// exponent of twenty digits, and 123456e-5006, which is about 1.2e-5001.
TEST(RecordNotationTest, NumbersTooSmallEvenForALongDoubleReadAsZero) {
  RecordReader reader =
      RecordReader::from_text("1e-5000,-2E-5000,0.0001e-99999999999999999999,123456e-5006");
  const double positive = reader.f64();
  EXPECT_EQ(positive, 0.0);
  EXPECT_FALSE(std::signbit(positive));
  const float negative = reader.f32();
  EXPECT_EQ(negative, 0.0f);
  EXPECT_TRUE(std::signbit(negative));
  EXPECT_EQ(reader.f32(), 0.0f);
  // value reads a bare number as a numeric cell, so this tiny number gives ValueCell(0.0).
  EXPECT_EQ(reader.value(), ValueCell(0.0));
  reader.end_record();

  // Many digits before the point outweigh a negative exponent: too large, not too small.
  const QString huge =
      QStringLiteral("1") + QString(5000, QLatin1Char('0')) + QStringLiteral("e-10");
  // A 1 followed by 5000 zeros, times 1e-10, is 1e4990, so the mantissa digits have to be weighed
  // against the exponent before any result is taken as zero.
  RecordReader large = RecordReader::from_text(huge);
  EXPECT_THROW(large.f64(), RecordError);
}

// A text holding a double quote or a line break has no form the reader could parse back, so the
// writer throws rather than write it.
TEST(RecordNotationTest, WriterRefusesTextsThatCouldNotBeReadBack) {
  RecordWriter writer;
  writer.text("a");
  EXPECT_THROW(writer.text("say \"hi\""), RecordError);
  EXPECT_THROW(writer.text("two\r\nlines"), RecordError);
  EXPECT_THROW(writer.text("two\nlines"), RecordError);
  EXPECT_EQ(writer.line(), "\"a\"");  // a refused text adds no field
}

// One malformed case: a name for the failure message, the text the reader is built from, and the
// reads that must throw; when read is null, building the reader from the text alone must throw.
struct Fault {
  const char* name;
  const char* text;
  std::function<void(RecordReader&)> read;
};

// The cases cover wrong kinds, range limits one past each end (32768, -32769, 256, -1), floats
// just past 3.4028235e38, misuse of end_record, and reads past the end; the quote cases have no
// read because from_text itself must refuse them.
const std::vector<Fault> kFaults = {
    {"unquoted text", "abc", [](RecordReader& r) { r.text(); }},
    {"quoted number", "\"1\"", [](RecordReader& r) { r.i16(); }},
    {"quoted double", "\"1.5\"", [](RecordReader& r) { r.f64(); }},
    {"word for a number", "abc", [](RecordReader& r) { r.f64(); }},
    {"number with a tail", "1.5x", [](RecordReader& r) { r.f32(); }},
    {"number with a leading blank", " 1", [](RecordReader& r) { r.f64(); }},
    {"fraction for an integer", "1.5", [](RecordReader& r) { r.i16(); }},
    {"flag for a number", "#TRUE#", [](RecordReader& r) { r.f32(); }},
    {"number for a flag", "-1", [](RecordReader& r) { r.flag(); }},
    {"misspelt flag", "#true#", [](RecordReader& r) { r.flag(); }},
    {"quoted flag", "\"#TRUE#\"", [](RecordReader& r) { r.flag(); }},
    {"text for a value", "\"1\"", [](RecordReader& r) { r.value(); }},
    {"word for a value", "x", [](RecordReader& r) { r.value(); }},
    {"empty field for a number", "1,,3", [](RecordReader& r) { r.i16(), r.i16(); }},
    {"i16 above its range", "32768", [](RecordReader& r) { r.i16(); }},
    {"i16 below its range", "-32769", [](RecordReader& r) { r.i16(); }},
    {"i16 far out of range", "99999999999999", [](RecordReader& r) { r.i16(); }},
    {"u8 above its range", "256", [](RecordReader& r) { r.u8(); }},
    {"u8 below its range", "-1", [](RecordReader& r) { r.u8(); }},
    {"float overflow", "1e39", [](RecordReader& r) { r.f32(); }},
    {"float overflow just past the largest float", "3.4028236e38",
     [](RecordReader& r) { r.f32(); }},
    {"negative float overflow", "-3.5e38", [](RecordReader& r) { r.f32(); }},
    {"double overflow", "1e400", [](RecordReader& r) { r.f64(); }},
    {"value overflow", "-1e400", [](RecordReader& r) { r.value(); }},
    {"overflow beyond every floating type", "1e5000", [](RecordReader& r) { r.f64(); }},
    {"float overflow beyond every floating type", "123456e4930", [](RecordReader& r) { r.f32(); }},
    {"short record", "1,2", [](RecordReader& r) { r.i16(), r.i16(), r.i16(); }},
    {"field left unread", "1,2", [](RecordReader& r) { r.i16(), r.end_record(); }},
    {"record left unread", "1", [](RecordReader& r) { r.end_record(); }},
    {"read past the last record", "1", [](RecordReader& r) { r.i16(), r.end_record(), r.i16(); }},
    {"read from no records", "", [](RecordReader& r) { r.text(); }},
    {"end past the last record", "", [](RecordReader& r) { r.end_record(); }},
    {"unterminated quote", "\"abc,1", nullptr},
    {"unterminated quote on a later line", "1\r\n\"abc\r\n\"", nullptr},
    {"text with a tail", "\"a\"b,1", nullptr},
    {"quote inside a field", "a\"b\"", nullptr},
};

// EXPECT_THROW takes the braced block as one statement, so constructing the reader and any read
// both count toward the expected RecordError.
TEST(RecordNotationTest, EveryFaultIsAnErrorNeverAQuietValue) {
  for (const Fault& fault : kFaults) {
    EXPECT_THROW(
        {
          RecordReader reader = RecordReader::from_text(fault.text);
          if (fault.read) fault.read(reader);
        },
        RecordError)
        << fault.name;
  }
}

// Records are counted from 1 in the message, and the offending field is quoted; here abc sits in
// the second record.
TEST(RecordNotationTest, ErrorsSayWhereAndWhat) {
  RecordReader reader = RecordReader::from_text("1\r\n2,abc");
  reader.i16();
  reader.end_record();
  reader.i16();
  try {
    reader.f32();
    // Reached only if f32 accepted a word as a number.
    FAIL() << "read a word as a number";
  } catch (const RecordError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("record 2"), std::string::npos) << message;
    EXPECT_NE(message.find("abc"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace zarukusu::files
