// Arbitrary bytes read as an expression file, and what is read taken into the record as the
// open command does. A file the reader accepts keeps to the model's bounds, goes into the record
// and comes back out unchanged, and is written back as a file that reads as the same.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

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

// Floats compared as stored: a NaN equals a NaN of the same bits.
bool same_float(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

bool same_expression(const Expression& a, const Expression& b) {
  if (a.terms.size() != b.terms.size() || a.groups != b.groups) return false;
  for (std::size_t i = 0; i < a.terms.size(); ++i) {
    const zarukusu::files::TermRecord& x = a.terms[i];
    const zarukusu::files::TermRecord& y = b.terms[i];
    if (!same_float(x.value, y.value) || x.op != y.op || x.var != y.var) return false;
  }
  return true;
}

// The variables' names are the windows' to fill and are not compared here.
bool same_variable(const zarukusu::files::VariableBlock& a,
                   const zarukusu::files::VariableBlock& b) {
  return same_float(a.value, b.value) && a.detail == b.detail &&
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

// Into the record as the open command takes it, and out again as the save command does.
void check_through_record(const zarukusu::files::ExpressionFile& file) {
  auto record = std::make_unique<Module1>();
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& files = zarukusu::fuzz::InputFiles::instance();
  zarukusu::files::ExpressionFile file;
  try {
    file = zarukusu::files::read_expression_file(files.write("equation", data, size));
  } catch (const zarukusu::files::RecordError&) {
    return 0;  // refused whole, as it must be when anything is wrong
  }
  try {
    if (zarukusu::files::expression_file_fault(file)) std::abort();
    check_through_record(file);
    const QString copy = files.path("copy");
    zarukusu::files::write_expression_file(copy, file);
    if (!same_file(zarukusu::files::read_expression_file(copy), file)) std::abort();
  } catch (const zarukusu::files::RecordError&) {
    std::abort();  // a file that was read could not be applied or written back
  }
  return 0;
}
