/*
 * Builds the sample equations that the storage tests save and load, compares two ExpressionFile
 * values field by field, and reads and writes raw file bytes. full_sample fills each section with
 * a few edge values, while largest_sample fills every section from counters up to its largest
 * size. expect_same tags each difference with the section and index that holds it. file_lines
 * splits a file into CR LF records and fails the test if the file does not end with CR LF or a
 * bare LF is left inside a line.
 */
#include "files/storage_samples.h"

#include <gtest/gtest.h>

#include <QFile>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace zarukusu::testing {

using files::Expression;
using files::ExpressionFile;
using files::LabelRecord;
using files::VariableBlock;

files::ExpressionFile full_sample() {
  files::ExpressionFile file;
  // 2・sin(3＋x)/5＋b^(2) as the display shows it.
  file.right_labels = {{"2・sin(3＋", false}, {"x)/", false}, {"5", false}, {"＋", false},
                       {"b", false},          {"2", true},    {"", false}};
  file.fractions = {{1, 2, 2, 2}, {0, 7, 3, 3}};
  file.right.terms = {{2, 1, 0},    {3, 3, 0}, {1.5f, 2, 1}, {5, 3, 0},
                      {2.5f, 5, 2}, {2, 6, 0}, {0, 0, 0}};
  file.right.groups = {{2, 3, 1}, {6, 9, 7}, {0, 7, 0}};
  file.left_labels = {{"y", false}, {"", false}};
  // A negative zero that must come back as -0; expect_same compares bits to catch it.
  file.left.terms = {{-0.0f, 0, 3}};
  file.left_fixed = true;

  files::VariableBlock x;
  x.name = "x";
  x.value = 1.5f;
  x.detail = "長さ, m";  // a comma inside a text
  files::VariableBlock b;
  b.name = "b";
  b.value = 0.1f;
  b.detail = "x＋1";
  b.expression.terms = {{1.5f, 3, 1}, {1, 0, 0}};
  b.expression.groups = {{1, 2, 7}};
  b.is_expr = true;
  files::VariableBlock y;
  y.name = "y";
  y.value = 0;
  files::VariableBlock odd;
  odd.name = "速さ";
  // The most negative finite float, which must be written and read back without overflowing.
  odd.value = -3.4028235e38f;
  odd.detail = " spaced ";
  // A float denormal and an infinity in a stored expression; is_expr is not set on this variable.
  odd.expression.terms = {{1e-40f, 4, 13}, {std::numeric_limits<float>::infinity(), 0, 0}};
  file.variables = {x, b, y, odd};
  return file;
}

files::ExpressionFile largest_sample() {
  // Twenty terms and twenty groups whose numbers depend on the seed, so each side and each
  // variable differ: seed 1 gives term values 101/7 to 120/7, op i % 7 in 0..6 and var i % 14 in
  // 0..13.
  auto expression = [](int seed) {
    Expression e;
    for (int i = 1; i <= 20; ++i) {
      e.terms.push_back({static_cast<float>(seed * 100 + i) / 7, static_cast<std::int16_t>(i % 7),
                         static_cast<std::int16_t>(i % 14)});
      e.groups.push_back({static_cast<std::int16_t>(i), 20, static_cast<std::int16_t>(i % 16)});
    }
    return e;
  };
  files::ExpressionFile file;
  for (int i = 0; i <= 20; ++i) {
    // 21 labels per side, numbered 0 to 20; the flag is set on odd indices on the right and on
    // indices 1, 4, 7 and so on, on the left.
    file.right_labels.push_back({QString("r%1").arg(i), i % 2 == 1});
    file.left_labels.push_back({QString("l%1").arg(i), i % 3 == 1});
  }
  for (int i = 1; i <= 20; ++i) {
    const auto n = static_cast<std::int16_t>(i);
    file.fractions.push_back({n, static_cast<std::int16_t>(n + 1), n, 21});
  }
  file.right = expression(1);
  file.left = expression(2);
  for (int v = 0; v < 13; ++v) {
    files::VariableBlock variable;
    variable.name = QString("v%1").arg(v);
    // Values such as 1/3 and 2/3 have no short decimal form, so they need their full digits to
    // read back exactly.
    variable.value = static_cast<float>(v) / 3;
    variable.detail = QString("detail %1").arg(v);
    variable.expression = expression(v + 3);
    // Even-numbered variables set is_expr and odd ones do not, so both states are saved.
    variable.is_expr = v % 2 == 0;
    file.variables.push_back(variable);
  }
  return file;
}

namespace {

void expect_same_expression(const Expression& actual, const Expression& expected,
                            const std::string& owner) {
  // The sizes are checked first because indexing the shorter list would run past its end; ASSERT
  // returns from this helper only, so expect_same goes on to the other sections.
  ASSERT_EQ(actual.terms.size(), expected.terms.size()) << owner;
  for (std::size_t i = 0; i < expected.terms.size(); ++i) {
    // Term values are compared by their bit patterns, so -0 and 0 differ.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual.terms[i].value),
              std::bit_cast<std::uint64_t>(expected.terms[i].value))
        << owner << " term " << i + 1 << ": " << actual.terms[i].value << " for "
        << expected.terms[i].value;
    EXPECT_EQ(actual.terms[i].op, expected.terms[i].op) << owner << " term " << i + 1;
    EXPECT_EQ(actual.terms[i].var, expected.terms[i].var) << owner << " term " << i + 1;
  }
  EXPECT_EQ(actual.groups, expected.groups) << owner;
}

}  // namespace

void expect_same(const files::ExpressionFile& actual, const files::ExpressionFile& expected) {
  EXPECT_EQ(actual.right_labels, expected.right_labels);
  EXPECT_EQ(actual.fractions, expected.fractions);
  expect_same_expression(actual.right, expected.right, "right");
  EXPECT_EQ(actual.left_labels, expected.left_labels);
  expect_same_expression(actual.left, expected.left, "left");
  EXPECT_EQ(actual.left_fixed, expected.left_fixed);
  // Stops before indexing past the end of the shorter variable list; failures inside the loop are
  // tagged with the variable's index counted from 0.
  ASSERT_EQ(actual.variables.size(), expected.variables.size());
  for (std::size_t v = 0; v < expected.variables.size(); ++v) {
    const files::VariableBlock& a = actual.variables[v];
    const files::VariableBlock& e = expected.variables[v];
    const std::string owner = "variable " + std::to_string(v);
    EXPECT_EQ(a.name, e.name) << owner;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.value), std::bit_cast<std::uint64_t>(e.value))
        << owner << ": " << a.value << " for " << e.value;
    EXPECT_EQ(a.detail, e.detail) << owner;
    expect_same_expression(a.expression, e.expression, owner);
    EXPECT_EQ(a.is_expr, e.is_expr) << owner;
  }
}

QByteArray file_bytes(const QString& path) {
  QFile file(path);
  // A file that cannot be opened records a failure but does not stop the helper, which still
  // returns whatever readAll gives.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

void put_file(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // ASSERT inside a void helper ends only the helper; the write must report every byte as written.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList file_lines(const QString& path) {
  const QString text = QString::fromUtf8(file_bytes(path));
  // An empty file has no records and does not need a final CR LF.
  if (text.isEmpty()) return {};
  EXPECT_TRUE(text.endsWith("\r\n")) << path.toStdString();
  // Splitting at CR LF leaves one empty string after the final line end; a bare LF still inside a
  // line fails the check below.
  QStringList lines = text.split("\r\n");
  lines.removeLast();  // after the final line end
  for (const QString& line : lines) EXPECT_FALSE(line.contains('\n')) << line.toStdString();
  return lines;
}

}  // namespace zarukusu::testing
