// The files in the double-precision mode: every digit of a double kept by the expression file,
// the favourites and a PP table; the float mode writing what it always wrote; either mode
// reading a file of the other, outside the double-precision mode as floats.

#include <QStringList>
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "files/expression_file.h"
#include "files/expression_record.h"
#include "files/favourites_file.h"
#include "files/folder_fixture.h"
#include "files/pp_file.h"
#include "files/pp_file_reader.h"
#include "files/record_file.h"
#include "files/storage_samples.h"

namespace zarukusu {
namespace {

using testing::expect_same;
using testing::file_bytes;

constexpr bool kFloatMode = false;
constexpr bool kDoubleMode = true;

QString fixture(const QString& name) {
  return QStringLiteral(ZARUKUSU_TEST_DATA "/storage/") + name;
}

std::uint64_t bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

// Doubles that no float holds, up to 17 digits long, the ends of their range, -0, and a float
// of the float mode held by the record of the other.
const std::vector<double> kDoubles = {
    0.1,
    1.0 / 3,
    -2.0 / 3,
    1e300,
    -1.7976931348623157e308,  // the largest double
    5e-324,                   // the smallest
    2.2250738585072014e-308,  // the smallest normal one
    -0.0,
    0.30000000000000004,        // 0.1 + 0.2
    1.0000000000000002,         // the double after 1
    123456789.12345679,         // 17 digits
    -9.8765432109876543e-200,   // 17 digits, far below a float
    3.4028235677973362e38,      // just below where a float becomes an infinity
    static_cast<double>(0.1f),  // a float of the float mode, now a double of the record
};

// A record of the double-precision mode holding the values in every place the file keeps one.
Module1 double_record() {
  Module1 m;
  m.precise = kTrue;
  auto fill = [](Side& side, std::size_t first) {
    side.term_count = 0;
    for (std::size_t i = 0; i < kDoubles.size(); ++i) {
      side.term_value[i + 1] = kDoubles[(first + i) % kDoubles.size()];
      ++side.term_count;
    }
  };
  fill(m.right, 0);
  fill(m.left, 3);
  m.var_count = 3;
  for (int v = 0; v < m.var_count; ++v) {
    m.var_value[v] = kDoubles[static_cast<std::size_t>(v) * 5 % kDoubles.size()];
    fill(m.var_expr[v], static_cast<std::size_t>(v) + 7);
    m.var_is_expr[v] = kTrue;
  }
  return m;
}

bool beyond_float(double value) {
  return std::isfinite(value) && std::isinf(value_in_mode(value, false));
}

// The same record with each value beyond the range of a float replaced, so that the float mode
// can take it.
Module1 float_range_record() {
  Module1 m = double_record();
  auto replace = [](double& value) {
    if (beyond_float(value)) value = std::copysign(0.5, value);
  };
  for (Side* side : {&m.right, &m.left}) std::ranges::for_each(side->term_value, replace);
  for (Side& side : m.var_expr) std::ranges::for_each(side.term_value, replace);
  std::ranges::for_each(m.var_value, replace);
  return m;
}

files::ExpressionFile file_of(const Module1& m) {
  files::ExpressionFile file = files::capture_record(m);
  file.right_labels = file.left_labels = {{"", false}};
  for (files::VariableBlock& variable : file.variables) variable.name = "v";
  return file;
}

// Every value cell the file keeps, in file order.
std::vector<double> values_of(const Module1& m) {
  std::vector<double> values;
  auto side = [&values](const Side& s) {
    for (int i = 1; i <= s.term_count; ++i) values.push_back(s.term_value[i]);
  };
  side(m.right);
  side(m.left);
  for (int v = 0; v < m.var_count; ++v) {
    values.push_back(m.var_value[v]);
    side(m.var_expr[v]);
  }
  return values;
}

std::vector<std::uint64_t> bits_of(const std::vector<double>& values) {
  std::vector<std::uint64_t> all;
  for (double value : values) all.push_back(bits(value));
  return all;
}

std::string error_of_reading(const QString& path, bool precise) {
  try {
    files::read_expression_file(path, precise);
  } catch (const files::RecordError& error) {
    return error.what();
  }
  return "read";
}

class DoubleModeFilesTest : public testing::FolderTest {};

// ---- The notation: one number as each mode writes and reads it.

TEST(DoubleModeNotationTest, EachModeWritesItsOwnShortestText) {
  struct Case {
    double value;
    const char* float_mode;
    const char* double_mode;
  };
  const Case cases[] = {
      {0.1, "0.1", "0.1"},
      {static_cast<double>(0.1f), "0.1", "0.10000000149011612"},
      {1.0 / 3, "0.33333334", "0.3333333333333333"},
      {-0.0, "-0", "-0"},
      {5e-324, "0", "5e-324"},
      {123456789.12345679, "123456792", "123456789.12345679"},
      {3.4028235677973362e38, "3.4028235e+38", "3.4028235677973362e+38"},
  };
  for (const Case& c : cases) {
    files::RecordWriter writer;
    writer.number_in_mode(c.value, kFloatMode).number_in_mode(c.value, kDoubleMode);
    EXPECT_EQ(writer.line().toStdString(), std::string(c.float_mode) + "," + c.double_mode);
  }
}

// The float mode reads a text as the float reader of every earlier file read it, whatever its
// digits: the same value or the same refusal as f32.
TEST(DoubleModeNotationTest, FloatModeReadsAsF32AndTheDoubleModeAsF64) {
  struct Case {
    const char* text;
    std::optional<double> float_mode;   // none: refused as beyond a float
    std::optional<double> double_mode;  // none: refused as beyond a double
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"0.1", 0.1f, 0.1},
      {"0.30000000000000004", 0.3f, 0.30000000000000004},
      {"0.3333333333333333", 1.0f / 3, 1.0 / 3},
      {"-0", -0.0, -0.0},
      {"5e-324", 0.0, 5e-324},
      {"-1e-46", -0.0, -1e-46},
      {"1e-400", 0.0, 0.0},  // too small even for a double
      {"3.4028235e38", FLT_MAX, 3.4028235e38},
      {"3.4028235677973362e38", FLT_MAX, 3.4028235677973362e38},
      // Beside the point where the floats end: the text below it is the largest float, the one
      // above it has an infinity for its nearest float.
      {"3.4028235677973366e38", FLT_MAX, 3.4028235677973366e38},
      {"3.4028235677973367e38", std::nullopt, 3.4028235677973367e38},
      // A float of an earlier file, whose text the nearest double would turn into a neighbour.
      {"7.038531e-26", std::bit_cast<float>(0x15ae43fdU), 7.038531e-26},
      {"1e300", std::nullopt, 1e300},
      {"-1.7976931348623157e308", std::nullopt, -1.7976931348623157e308},
      {"1e400", std::nullopt, std::nullopt},
      {"inf", inf, inf},  // not a finite number: written so by either mode, read back so
      {"-inf", -inf, -inf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto read = [&c](bool precise) -> std::optional<double> {
      files::RecordReader reader = files::RecordReader::from_text(c.text);
      try {
        return reader.number_in_mode(precise);
      } catch (const files::RecordError& error) {
        const std::string expected =
            precise ? "beyond the range of a double: " : "beyond the range of a float: ";
        EXPECT_NE(std::string(error.what()).find(expected + c.text), std::string::npos)
            << error.what();
        return std::nullopt;
      }
    };
    const std::optional<double> as_float = read(kFloatMode);
    const std::optional<double> as_double = read(kDoubleMode);
    EXPECT_EQ(as_float.has_value(), c.float_mode.has_value());
    if (as_float && c.float_mode) {
      EXPECT_EQ(bits(*as_float), bits(*c.float_mode));
      files::RecordReader f32_reader = files::RecordReader::from_text(c.text);
      EXPECT_EQ(bits(*as_float), bits(f32_reader.f32()));
    }
    EXPECT_EQ(as_double.has_value(), c.double_mode.has_value());
    if (as_double && c.double_mode) {
      EXPECT_EQ(bits(*as_double), bits(*c.double_mode));
    }
  }
  files::RecordReader nan = files::RecordReader::from_text("nan,nan");
  EXPECT_TRUE(std::isnan(nan.number_in_mode(kFloatMode)));
  EXPECT_TRUE(std::isnan(nan.number_in_mode(kDoubleMode)));
  for (const char* text : {"\"1\"", "x", "0x1p3", "1e"}) {
    for (bool precise : {kFloatMode, kDoubleMode}) {
      files::RecordReader reader = files::RecordReader::from_text(text);
      try {
        reader.number_in_mode(precise);
        ADD_FAILURE() << text << " read";
      } catch (const files::RecordError& error) {
        EXPECT_NE(std::string(error.what()).find("expected a number"), std::string::npos)
            << error.what();
      }
    }
  }
}

// ---- The expression file.

TEST_F(DoubleModeFilesTest, ExpressionFileKeepsEveryBitThroughTheRecord) {
  const Module1 saved = double_record();
  const files::ExpressionFile file = file_of(saved);
  EXPECT_TRUE(file.precise);
  files::write_expression_file("eq", file);

  const files::ExpressionFile read = files::read_expression_file("eq", kDoubleMode);
  EXPECT_TRUE(read.precise);
  expect_same(read, file);
  Module1 opened;
  opened.precise = kTrue;
  files::apply_record(read, opened);
  EXPECT_EQ(bits_of(values_of(opened)), bits_of(values_of(saved)));

  // Written again from what was read: the same bytes.
  const QByteArray first = file_bytes("eq");
  files::write_expression_file("eq", file_of(opened));
  EXPECT_EQ(file_bytes("eq"), first);
}

// A float-mode record is written as the program always wrote it: the golden file, taken into a
// record and saved from it, comes out byte for byte.
TEST_F(DoubleModeFilesTest, FloatModeWritesTheBytesItAlwaysWrote) {
  const files::ExpressionFile golden =
      files::read_expression_file(fixture("golden_expression"), kFloatMode);
  EXPECT_FALSE(golden.precise);
  Module1 record;
  files::apply_record(golden, record);
  files::ExpressionFile saved = files::capture_record(record);
  EXPECT_FALSE(saved.precise);
  saved.right_labels = golden.right_labels;
  saved.left_labels = golden.left_labels;
  saved.left_fixed = golden.left_fixed;
  for (std::size_t v = 0; v < saved.variables.size(); ++v) {
    saved.variables[v].name = golden.variables[v].name;
  }
  files::write_expression_file("eq", saved);
  EXPECT_EQ(file_bytes("eq"), file_bytes(fixture("golden_expression")));
}

TEST_F(DoubleModeFilesTest, DoubleModeFileReadInTheFloatModeHoldsFloats) {
  const Module1 saved = float_range_record();
  files::write_expression_file("eq", file_of(saved));

  const files::ExpressionFile read = files::read_expression_file("eq", kFloatMode);
  EXPECT_FALSE(read.precise);
  ASSERT_FALSE(read.right.terms.empty());
  EXPECT_EQ(bits(read.right.terms[0].value), bits(0.1f));  // 0.1 reads as the float 0.1
  Module1 opened;
  files::apply_record(read, opened);
  std::vector<double> expected = values_of(saved);
  for (double& value : expected) value = value_in_mode(value, false);
  EXPECT_EQ(bits_of(values_of(opened)), bits_of(expected));
}

// A value beyond the range of a float: refused whole outside the double-precision mode, as the
// float reader refused it, and read in that mode. Wherever it stands in the file.
TEST_F(DoubleModeFilesTest, ValueBeyondAFloatIsRefusedOnlyOutsideTheDoubleMode) {
  struct Case {
    const char* where;
    void (*put)(Module1&);
  };
  const Case cases[] = {
      {"right term", [](Module1& m) { m.right.term_value[2] = 1e300; }},
      {"left term", [](Module1& m) { m.left.term_value[1] = -4e38; }},
      {"variable value", [](Module1& m) { m.var_value[2] = 1.7976931348623157e308; }},
      {"variable term", [](Module1& m) { m.var_expr[1].term_value[3] = -1e39; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Module1 saved = float_range_record();
    c.put(saved);
    files::write_expression_file("eq", file_of(saved));

    const std::string message = error_of_reading("eq", kFloatMode);
    EXPECT_NE(message.find("eq, record"), std::string::npos) << message;
    EXPECT_NE(message.find("a number beyond the range of a float"), std::string::npos) << message;

    const files::ExpressionFile read = files::read_expression_file("eq", kDoubleMode);
    Module1 opened;
    opened.precise = kTrue;
    files::apply_record(read, opened);
    EXPECT_EQ(bits_of(values_of(opened)), bits_of(values_of(saved)));

    // What the double mode read cannot go into a float-mode record either; the record is left
    // as it was.
    Module1 float_record;
    float_record.var_count = 5;
    try {
      files::apply_record(read, float_record);
      ADD_FAILURE() << "applied";
    } catch (const files::RecordError& error) {
      EXPECT_NE(std::string(error.what()).find("is beyond the range of a float"), std::string::npos)
          << error.what();
    }
    EXPECT_EQ(float_record.var_count, 5);
    EXPECT_EQ(float_record.right.term_count, 0);
  }
}

// A struct read in one mode goes into a record of the other as that record's mode keeps it.
TEST_F(DoubleModeFilesTest, ApplyKeepsTheValuesAsTheRecordsModeDoes) {
  const Module1 saved = float_range_record();
  const files::ExpressionFile file = file_of(saved);

  Module1 float_record;
  files::apply_record(file, float_record);
  std::vector<double> rounded = values_of(saved);
  for (double& value : rounded) value = value_in_mode(value, false);
  EXPECT_EQ(bits_of(values_of(float_record)), bits_of(rounded));
  EXPECT_NE(bits_of(rounded), bits_of(values_of(saved)));  // the case rounds something
}

// Files written before the double-precision mode: the float mode reads them as before, the
// double mode reads the same numbers, each as the double of its text, whose float is the value
// the float mode read.
TEST_F(DoubleModeFilesTest, EarlierFilesReadInBothModes) {
  for (const QString& name : {fixture("golden_expression"), fixture("minimal_expression")}) {
    SCOPED_TRACE(name.toStdString());
    const files::ExpressionFile as_float = files::read_expression_file(name, kFloatMode);
    files::ExpressionFile as_double = files::read_expression_file(name, kDoubleMode);
    Module1 float_record;
    Module1 double_record;
    double_record.precise = kTrue;
    files::apply_record(as_float, float_record);
    files::apply_record(as_double, double_record);
    std::vector<double> rounded = values_of(double_record);
    for (double& value : rounded) value = value_in_mode(value, false);
    EXPECT_EQ(bits_of(rounded), bits_of(values_of(float_record)));
    EXPECT_EQ(as_double.right_labels, as_float.right_labels);
    EXPECT_EQ(as_double.variables.size(), as_float.variables.size());
  }
  // The golden file's "0.1" is the double 0.1 in that mode: what the person typed.
  const files::ExpressionFile golden =
      files::read_expression_file(fixture("golden_expression"), kDoubleMode);
  EXPECT_EQ(bits(golden.variables[1].value), bits(0.1));
  EXPECT_EQ(bits(golden.right.terms[0].value), bits(1.5));
}

// ---- The favourites file.

TEST_F(DoubleModeFilesTest, FavouritesKeepEveryBitInTheDoubleMode) {
  std::vector<files::Favourite> favourites;
  for (double value : kDoubles) favourites.push_back({"n", "d", value});
  files::write_favourites("hensu", favourites, kDoubleMode);
  const files::FavouritesRead read = files::read_favourites("hensu", kDoubleMode);
  EXPECT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
  ASSERT_EQ(read.favourites.size(), favourites.size());
  for (std::size_t i = 0; i < favourites.size(); ++i) {
    EXPECT_EQ(bits(read.favourites[i].value), bits(favourites[i].value)) << favourites[i].value;
  }
}

TEST_F(DoubleModeFilesTest, FavouritesOfTheFloatModeAreWrittenAsBefore) {
  const std::vector<files::Favourite> favourites = {
      {"a", "", 0.1f}, {"b", "x", -0.0f}, {"c", "", 3.4028235e38f}, {"d", "", 1e-45f}};
  files::write_favourites("hensu", favourites, kFloatMode);
  EXPECT_EQ(file_bytes("hensu"),
            "\"a\",\"\",0.1\r\n\"b\",\"x\",-0\r\n\"c\",\"\",3.4028235e+38\r\n\"d\",\"\",1e-45\r\n");
  const files::FavouritesRead as_float = files::read_favourites("hensu", kFloatMode);
  ASSERT_EQ(as_float.favourites.size(), favourites.size());
  for (std::size_t i = 0; i < favourites.size(); ++i) {
    EXPECT_EQ(as_float.favourites[i].name, favourites[i].name);
    EXPECT_EQ(bits(as_float.favourites[i].value), bits(favourites[i].value));
  }
  // The same file in the double mode: the numbers of its texts, whose floats are the favourites.
  const files::FavouritesRead as_double = files::read_favourites("hensu", kDoubleMode);
  ASSERT_EQ(as_double.favourites.size(), favourites.size());
  EXPECT_EQ(bits(as_double.favourites[0].value), bits(0.1));
  for (std::size_t i = 0; i < favourites.size(); ++i) {
    EXPECT_EQ(bits(value_in_mode(as_double.favourites[i].value, false)), bits(favourites[i].value));
  }
}

// Outside the double-precision mode each favourite is a float, and one beyond a float's range
// stops the reading there, keeping those before it.
TEST_F(DoubleModeFilesTest, FavouritesOfTheDoubleModeReadAsFloatsOutsideIt) {
  files::write_favourites(
      "hensu", {{"a", "", 0.1}, {"b", "", 1.0 / 3}, {"c", "", 1e300}, {"d", "", 2}}, kDoubleMode);
  const files::FavouritesRead as_float = files::read_favourites("hensu", kFloatMode);
  const std::vector<files::Favourite> before = {{"a", "", 0.1f}, {"b", "", 1.0f / 3}};
  EXPECT_EQ(as_float.favourites, before);
  EXPECT_TRUE(as_float.problem.startsWith("3 行目")) << as_float.problem.toStdString();
  EXPECT_TRUE(as_float.problem.contains("beyond the range of a float"))
      << as_float.problem.toStdString();

  const files::FavouritesRead as_double = files::read_favourites("hensu", kDoubleMode);
  EXPECT_TRUE(as_double.problem.isEmpty()) << as_double.problem.toStdString();
  ASSERT_EQ(as_double.favourites.size(), 4u);
  EXPECT_EQ(bits(as_double.favourites[1].value), bits(1.0 / 3));
  EXPECT_EQ(bits(as_double.favourites[2].value), bits(1e300));
}

// ---- A PP table: written with every digit in either mode, as it always was, and read so.

TEST_F(DoubleModeFilesTest, PpTableKeepsEveryBit) {
  {
    files::PpFile file("t.pp", files::PpFile::Mode::Replace);
    for (std::size_t i = 0; i < kDoubles.size(); ++i) {
      file.write(static_cast<int>(i + 1), kDoubles[i], kDoubles[kDoubles.size() - 1 - i]);
    }
    file.write(static_cast<int>(kDoubles.size() + 1), 0.1, std::nullopt);
    file.close();
  }
  const files::PpRows rows = files::read_pp_file("t.pp");
  ASSERT_EQ(rows.size(), kDoubles.size() + 1);
  for (std::size_t i = 0; i < kDoubles.size(); ++i) {
    EXPECT_EQ(bits(rows[i].value), bits(kDoubles[i])) << kDoubles[i];
    ASSERT_TRUE(rows[i].result.has_value());
    EXPECT_EQ(bits(*rows[i].result), bits(kDoubles[kDoubles.size() - 1 - i]));
  }
  EXPECT_FALSE(rows.back().result.has_value());
  EXPECT_TRUE(testing::file_lines("t.pp").startsWith(R"("p1",0.1,0.10000000149011612)"));
}

}  // namespace
}  // namespace zarukusu
