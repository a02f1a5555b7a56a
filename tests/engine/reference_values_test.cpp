// The double-precision mode against the truth: every case of tests/data/reference_values.tsv (made
// by tools/reference-values.py from mpmath) is computed as a person would, a side holding the
// function group or the operation, and must land within an ulp of the correctly rounded true
// value (two for the hyperbolic functions, none for + - × ÷, which IEEE rounds correctly), on it
// exactly where the truth is a double, and be refused with the table's message where it says so.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/solve_equation.h"
#include "side_builder.h"
#include "ulps.h"

namespace zarukusu {
namespace {

using testing::ulps_between;

struct Operation {
  std::int16_t function;  // a group function, or 0 for an operator between two terms
  std::int16_t op;
  std::uint64_t ulps;  // the distance allowed from the correctly rounded value
};

const std::map<std::string, Operation, std::less<>>& operations() {
  static const std::map<std::string, Operation, std::less<>> table = {
      {"add", {0, kOpAdd, 0}},           {"subtract", {0, kOpSubtract, 0}},
      {"multiply", {0, kOpMultiply, 0}}, {"divide", {0, kOpDivide, 0}},
      {"power", {0, kOpPowerStart, 1}},  {"sin", {kFnSin, 0, 1}},
      {"cos", {kFnCos, 0, 1}},           {"tan", {kFnTan, 0, 1}},
      {"log", {kFnLog, 0, 1}},           {"ln", {kFnLn, 0, 1}},
      {"exp", {kFnExp, 0, 1}},           {"sqrt", {kFnSqrt, 0, 1}},
      {"asin", {kFnAsin, 0, 1}},         {"acos", {kFnAcos, 0, 1}},
      {"atan", {kFnAtan, 0, 1}},         {"sinh", {kFnSinh, 0, 2}},
      {"cosh", {kFnCosh, 0, 2}},         {"tanh", {kFnTanh, 0, 2}},
  };
  return table;
}

// The shortest text that reads back as the double, as the table writes it.
std::string shortest(double value) {
  char buffer[32];
  return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

struct ReferenceCase {
  int line = 0;
  std::string operation;
  double x = 0;
  double y = 0;
  std::optional<double> expected;  // none: refused
  bool exact = false;
  std::string message;  // the refusal's text

  std::string name() const {
    std::string text = "line " + std::to_string(line) + ": " + operation + " " + shortest(x);
    if (operation_of().function == 0) text += ", " + shortest(y);
    return text;
  }
  const Operation& operation_of() const { return operations().find(operation)->second; }
};

std::optional<double> read_double(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::filesystem::path reference_table_path() {
  return std::filesystem::path(ZARUKUSU_TEST_DATA) / "reference_values.tsv";
}

// Every line must read, or the test would pass on less than the table holds.
std::vector<ReferenceCase> read_reference_table() {
  const std::filesystem::path path = reference_table_path();
  std::ifstream file(path);
  EXPECT_TRUE(file) << "cannot open " << path;
  std::vector<ReferenceCase> cases;
  int number = 0;
  bool header = true;
  for (std::string line; std::getline(file, line);) {
    ++number;
    if (line.empty() || line.front() == '#') continue;
    if (header) {  // the names of the columns
      header = false;
      continue;
    }
    const std::vector<std::string> fields = split_tabs(line);
    ReferenceCase c;
    c.line = number;
    bool ok = fields.size() == 6 && operations().contains(fields[0]);
    if (ok) {
      c.operation = fields[0];
      const std::optional<double> x = read_double(fields[1]);
      const std::optional<double> y =
          fields[2] == "-" ? std::optional<double>(0) : read_double(fields[2]);
      ok = x && y && (fields[2] == "-") == (c.operation_of().function != 0);
      c.x = x.value_or(0);
      c.y = y.value_or(0);
      if (fields[3] == "-") {
        ok = ok && fields[4] == "-" && fields[5] != "-";
        c.message = fields[5];
      } else {
        c.expected = read_double(fields[3]);
        c.exact = fields[4] == "exact";
        ok = ok && c.expected && (c.exact || fields[4] == "rounded") && fields[5] == "-";
      }
    }
    EXPECT_TRUE(ok) << "line " << number << " of " << path << ": " << line;
    if (ok) cases.push_back(c);
  }
  return cases;
}

const std::vector<ReferenceCase>& reference_cases() {
  static const std::vector<ReferenceCase> cases = read_reference_table();
  return cases;
}

// The side a person builds for the case: the function group around x, x and y with the
// operator between them, or x ^( y )^.
Side side_of(const ReferenceCase& c) {
  const Operation& operation = c.operation_of();
  Side side;
  side.term_value[1] = c.x;
  if (operation.function != 0) {
    side.term_count = 1;
    side.group_count = 1;
    side.group_first[1] = 1;
    side.group_last[1] = 1;
    side.group_func[1] = operation.function;
    return side;
  }
  side.term_op[1] = operation.op;
  side.term_value[2] = c.y;
  side.term_count = 2;
  if (operation.op == kOpPowerStart) {
    side.term_op[2] = kOpPowerEnd;
    side.term_count = 3;  // the placeholder after the power's end
  }
  return side;
}

EvaluationResult evaluate_precisely(const ReferenceCase& c) {
  Module1 m;
  m.precise = kTrue;
  testing::RecordedMessages shown;
  return evaluate_side(m, side_of(c), shown);
}

TEST(ReferenceValues, TableCoversEveryOperationWithValuesAndRefusals) {
  const std::vector<ReferenceCase>& cases = reference_cases();
  std::set<std::string> valued;
  std::set<std::string> exact;
  for (const ReferenceCase& c : cases) {
    if (c.expected) valued.insert(c.operation);
    if (c.exact) exact.insert(c.operation);
  }
  for (const auto& [name, operation] : operations()) {
    EXPECT_TRUE(valued.contains(name)) << name;
    EXPECT_TRUE(exact.contains(name)) << name;
  }
  // Every message a single step can refuse with.
  std::set<std::string> messages;
  for (const ReferenceCase& c : cases) messages.insert(c.message);
  for (const std::string_view text : {kTextDivideByZero, kTextLogNotPositive, kTextRootNegative,
                                      kTextInvalidValue, kTextOverflow}) {
    EXPECT_TRUE(messages.contains(std::string(text))) << text;
  }
}

TEST(ReferenceValues, WithinAnUlpOfTheTruthAndExactWhereItIsExact) {
  ASSERT_FALSE(reference_cases().empty());
  for (const ReferenceCase& c : reference_cases()) {
    if (!c.expected) continue;
    SCOPED_TRACE(c.name());
    const EvaluationResult result = evaluate_precisely(c);
    ASSERT_TRUE(result.has_value()) << (result.messages.empty() ? "" : result.messages[0].text);
    EXPECT_TRUE(result.messages.empty());
    const std::uint64_t allowed = c.exact ? 0 : c.operation_of().ulps;
    EXPECT_LE(ulps_between(result.value, *c.expected), allowed)
        << "engine " << shortest(result.value) << ", truth " << shortest(*c.expected);
  }
}

TEST(ReferenceValues, RefusedWithTheirMessageAndNoValue) {
  ASSERT_FALSE(reference_cases().empty());
  for (const ReferenceCase& c : reference_cases()) {
    if (c.expected) continue;
    SCOPED_TRACE(c.name());
    const EvaluationResult result = evaluate_precisely(c);
    EXPECT_FALSE(result.has_value()) << result.value;
    EXPECT_EQ(result.messages, (std::vector<ShownMessage>{{std::string(kTitleError), c.message}}));
  }
}

}  // namespace
}  // namespace zarukusu
