// Arbitrary bytes read as an expression file in either mode, and what is read taken into the
// record as the open command does. A file the reader accepts keeps to the model's bounds, goes
// into a record of its mode and comes back out unchanged, and is written back in that mode as a
// file that reads as the same. The float mode is the stricter reader: what it reads, the double
// mode reads too, each value the float of the other's at most one float apart (the one is
// rounded once from the text, the other from the double nearest it). What the double mode read
// goes into a float-mode record only as floats, or not at all.

#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/module1.h"
#include "files/expression_file.h"
#include "files/expression_limits.h"
#include "files/expression_record.h"
#include "files/record_file.h"
#include "fuzz/input_file.h"

namespace {

using namespace zarukusu::files;
using zarukusu::Module1;
using zarukusu::files::RecordError;

// Values compared as stored: a NaN equals any NaN.
bool same_value(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// A value of the float mode beside the same text read by the double mode.
bool float_of(double as_float, double as_double) {
  if (std::isnan(as_float) || std::isnan(as_double))
    return std::isnan(as_float) && std::isnan(as_double);
  if (static_cast<double>(static_cast<float>(as_float)) != as_float) return false;  // not a float
  const float rounded = static_cast<float>(zarukusu::value_in_mode(as_double, false));
  const auto f = static_cast<float>(as_float);
  return (f == rounded && std::signbit(f) == std::signbit(rounded)) ||
         f == std::nextafter(rounded, std::numeric_limits<float>::infinity()) ||
         f == std::nextafter(rounded, -std::numeric_limits<float>::infinity());
}

bool same_expression(const Expression& a, const Expression& b) {
  if (a.terms.size() != b.terms.size() || a.groups != b.groups) return false;
  for (std::size_t i = 0; i < a.terms.size(); ++i) {
    const zarukusu::files::TermRecord& x = a.terms[i];
    const zarukusu::files::TermRecord& y = b.terms[i];
    if (!same_value(x.value, y.value) || x.op != y.op || x.var != y.var) return false;
  }
  return true;
}

// The variables' names are the windows' to fill and are not compared here.
bool same_variable(const zarukusu::files::VariableBlock& a,
                   const zarukusu::files::VariableBlock& b) {
  return same_value(a.value, b.value) && a.detail == b.detail &&
         same_expression(a.expression, b.expression) && a.is_expr == b.is_expr;
}

bool same_file(const zarukusu::files::ExpressionFile& a, const zarukusu::files::ExpressionFile& b) {
  if (a.right_labels != b.right_labels || a.fractions != b.fractions ||
      !same_expression(a.right, b.right) || a.left_labels != b.left_labels ||
      !same_expression(a.left, b.left) || a.left_fixed != b.left_fixed ||
      a.variables.size() != b.variables.size()) {
    return false;
  }
  for (std::size_t v = 0; v < a.variables.size(); ++v) {
    if (a.variables[v].name != b.variables[v].name ||
        !same_variable(a.variables[v], b.variables[v]))
      return false;
  }
  return true;
}

// Every value of a struct, in file order.
std::vector<double> values_of(const zarukusu::files::ExpressionFile& file) {
  std::vector<double> values;
  auto add = [&values](const Expression& e) {
    for (const TermRecord& term : e.terms) values.push_back(term.value);
  };
  add(file.right);
  add(file.left);
  for (const VariableBlock& variable : file.variables) {
    values.push_back(variable.value);
    add(variable.expression);
  }
  return values;
}

// The struct with its values, in file order, replaced by `values`.
zarukusu::files::ExpressionFile with_values(zarukusu::files::ExpressionFile file,
                                            const std::vector<double>& values) {
  std::size_t next = 0;
  auto put = [&](double& value) {
    if (next < values.size()) value = values[next++];
  };
  auto put_terms = [&](Expression& e) {
    for (TermRecord& term : e.terms) put(term.value);
  };
  put_terms(file.right);
  put_terms(file.left);
  for (VariableBlock& variable : file.variables) {
    put(variable.value);
    put_terms(variable.expression);
  }
  return file;
}

// The same file but for its values, which the float mode keeps as the floats of the double
// mode's.
bool same_but_floats(const zarukusu::files::ExpressionFile& as_float,
                     const zarukusu::files::ExpressionFile& as_double) {
  const std::vector<double> floats = values_of(as_float);
  const std::vector<double> doubles = values_of(as_double);
  if (floats.size() != doubles.size()) return false;
  for (std::size_t i = 0; i < floats.size(); ++i) {
    if (!float_of(floats[i], doubles[i])) return false;
  }
  return same_file(with_values(as_double, floats), as_float);
}

// Into a record of the file's mode as the open command takes it, and out again as the save
// command does.
void check_through_record(const zarukusu::files::ExpressionFile& file) {
  auto record = std::make_unique<Module1>();
  record->precise = file.precise ? zarukusu::kTrue : zarukusu::kFalse;
  zarukusu::files::apply_record(file, *record);
  const zarukusu::files::ExpressionFile captured = zarukusu::files::capture_record(*record);
  if (!same_expression(captured.right, file.right) || !same_expression(captured.left, file.left) ||
      captured.variables.size() != file.variables.size()) {
    std::abort();
  }
  for (std::size_t v = 0; v < file.variables.size(); ++v) {
    if (!same_variable(captured.variables[v], file.variables[v])) std::abort();
  }
}

// A struct of the double mode goes into a float-mode record as floats, or is refused whole.
void check_into_float_record(const zarukusu::files::ExpressionFile& file) {
  auto record = std::make_unique<Module1>();
  try {
    zarukusu::files::apply_record(file, *record);
  } catch (const RecordError&) {
    if (record->right.term_count != 0 || record->var_count != 0) std::abort();
    return;
  }
  for (double value : values_of(zarukusu::files::capture_record(*record))) {
    if (!same_value(zarukusu::value_in_mode(value, false), value)) std::abort();
  }
}

// The file read in one mode: nothing when refused, as it must be when anything is wrong.
std::optional<zarukusu::files::ExpressionFile> read(const QString& path, bool precise) {
  try {
    zarukusu::files::ExpressionFile file = zarukusu::files::read_expression_file(path, precise);
    if (file.precise != precise) std::abort();
    return file;
  } catch (const RecordError&) {
    return std::nullopt;
  }
}

void check_read(const zarukusu::files::ExpressionFile& file) {
  const auto& files = zarukusu::fuzz::InputFiles::instance();
  try {
    if (zarukusu::files::expression_file_fault(file)) std::abort();
    check_through_record(file);
    const QString copy = files.path("copy");
    zarukusu::files::write_expression_file(copy, file);
    if (!same_file(zarukusu::files::read_expression_file(copy, file.precise), file)) std::abort();
  } catch (const RecordError&) {
    std::abort();  // a file that was read could not be applied or written back
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = zarukusu::fuzz::InputFiles::instance().write("equation", data, size);
  const std::optional<zarukusu::files::ExpressionFile> as_float = read(path, false);
  const std::optional<zarukusu::files::ExpressionFile> as_double = read(path, true);
  if (as_float && !as_double) std::abort();
  if (as_float) check_read(*as_float);
  if (as_double) {
    check_read(*as_double);
    check_into_float_record(*as_double);
  }
  if (as_float && !same_but_floats(*as_float, *as_double)) std::abort();
  return 0;
}
