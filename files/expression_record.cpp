/*
 * Moves an equation between the Module1 record and an ExpressionFile struct. capture_record copies
 * fractions, both sides and the variable slots from the record's 1-based arrays into 0-based
 * vectors, throwing when a count is outside its bounds. apply_record checks the whole struct
 * first, including the float range outside the double-precision mode, then writes it into the
 * record with each value rounded to the record's mode. capture_record leaves labels and variable
 * names empty, and apply_record writes neither them nor the left-fixed flag.
 */
#include "files/expression_record.h"

#include <QStringDecoder>
#include <cmath>
#include <cstddef>
#include <optional>

#include "engine/engine.h"
#include "files/expression_limits.h"
#include "files/record_file.h"

namespace zarukusu::files {

int count_fraction_records(const Module1& record) {
  // Counts the records up to the first with num_first 0, that one included, capped at the maximum:
  // with num_first 5 in record 1 and 0 in record 2 the loop stops at 2 and returns 2. The result
  // is never below 1.
  int m = 1;
  while (m < kMaxFractionRecords && record.frac_num_first[m] != 0) ++m;
  return m;
}

namespace {

// The record's UTF-8 text as it was put there: QString::fromStdString would drop a leading
// U+FEFF as a byte order mark.
QString text_of_record(const std::string& text) {
  // The flag keeps a leading U+FEFF as a character instead of skipping it.
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  return decode(QByteArrayView(text));
}

void check_count(const QString& what, int count, Bounds bounds) {
  if (auto fault = out_of_bounds(what, count, bounds)) {
    throw RecordError((QStringLiteral("the equation cannot be saved: ") + *fault).toStdString());
  }
}

Expression capture_side(const QString& owner, const Side& side) {
  // A count outside its bounds throws before the loops read that many entries.
  check_count(owner + QStringLiteral(" term count"), side.term_count, kTermCount);
  check_count(owner + QStringLiteral(" group count"), side.group_count, kGroupCount);
  Expression expression;
  for (int i = 1; i <= side.term_count; ++i) {
    // Record entry 1 becomes element 0.
    expression.terms.push_back({side.term_value[i], side.term_op[i], side.term_var[i]});
  }
  for (int k = 1; k <= side.group_count; ++k) {
    expression.groups.push_back({side.group_first[k], side.group_last[k], side.group_func[k]});
  }
  return expression;
}

// A finite value that has no float: the float mode cannot take it, as its reader would not.
bool beyond_float(double value) {
  // Rounding to a float turns a finite value beyond a float's range, such as 1e39, into infinity;
  // a value already infinite or NaN does not count.
  return std::isfinite(value) && std::isinf(value_in_mode(value, false));
}

std::optional<QString> float_range_fault(const QString& owner, const Expression& expression) {
  for (std::size_t i = 0; i < expression.terms.size(); ++i) {
    if (beyond_float(expression.terms[i].value)) {
      return QStringLiteral("%1 term %2: the value %3 is beyond the range of a float")
          .arg(owner)
          .arg(i + 1)
          .arg(expression.terms[i].value, 0, 'g', 17);
    }
  }
  return std::nullopt;
}

// The first value of the struct that the float mode cannot take, named as the bounds name it.
std::optional<QString> float_range_fault(const ExpressionFile& file) {
  if (auto fault = float_range_fault(QStringLiteral("right"), file.right)) return fault;
  if (auto fault = float_range_fault(QStringLiteral("left"), file.left)) return fault;
  for (std::size_t v = 0; v < file.variables.size(); ++v) {
    const QString owner = QStringLiteral("variable %1").arg(v);
    // Each variable's own value is checked before its stored expression.
    if (beyond_float(file.variables[v].value)) {
      return QStringLiteral("%1: the value %2 is beyond the range of a float")
          .arg(owner)
          .arg(file.variables[v].value, 0, 'g', 17);
    }
    if (auto fault = float_range_fault(owner, file.variables[v].expression)) return fault;
  }
  return std::nullopt;
}

void apply_side(const Expression& expression, Side& side, bool precise) {
  // expression_file_fault has already bounded the counts, so the narrowing keeps them.
  side.term_count = static_cast<std::uint8_t>(expression.terms.size());
  for (std::size_t i = 0; i < expression.terms.size(); ++i) {
    // Outside the double-precision mode the value becomes a float's value; float_range_fault has
    // ruled out a finite value turning infinite.
    side.term_value[i + 1] = value_in_mode(expression.terms[i].value, precise);
    side.term_op[i + 1] = expression.terms[i].op;
    side.term_var[i + 1] = expression.terms[i].var;
  }
  side.group_count = static_cast<std::int16_t>(expression.groups.size());
  for (std::size_t k = 0; k < expression.groups.size(); ++k) {
    side.group_first[k + 1] = expression.groups[k].first;
    side.group_last[k + 1] = expression.groups[k].last;
    side.group_func[k + 1] = expression.groups[k].func;
  }
}

}  // namespace

ExpressionFile capture_record(const Module1& record) {
  ExpressionFile file;
  // The fraction count includes the record that ends the list.
  const int fractions = count_fraction_records(record);
  for (int i = 1; i <= fractions; ++i) {
    file.fractions.push_back({record.frac_num_first[i], record.frac_num_last[i],
                              record.frac_den_first[i], record.frac_den_last[i]});
  }
  file.right = capture_side(QStringLiteral("right"), record.right);
  file.left = capture_side(QStringLiteral("left"), record.left);
  file.left_fixed = record.left_fixed != kFalse;
  file.precise = record.precise != kFalse;
  // Checked before the loop, so a count outside the bounds throws before any slot is read.
  check_count(QStringLiteral("variable count"), record.var_count, kVariableCount);
  for (int v = 0; v < record.var_count; ++v) {
    VariableBlock variable;
    variable.value = record.var_value[v];
    // Decoded with a leading U+FEFF kept, so the detail reads back as it was stored.
    variable.detail = text_of_record(record.var_detail[v]);
    variable.expression = capture_side(QStringLiteral("variable %1").arg(v), record.var_expr[v]);
    variable.is_expr = record.var_is_expr[v] != kFalse;
    file.variables.push_back(variable);
  }
  return file;
}

void apply_record(const ExpressionFile& file, Module1& record) {
  const bool precise = record.precise != kFalse;
  // Bounds come first, and the float range is checked only once they hold; nothing is written into
  // the record until both pass, so a refused struct leaves it unchanged.
  std::optional<QString> fault = expression_file_fault(file);
  if (!fault && !precise) fault = float_range_fault(file);
  if (fault) {
    throw RecordError((QStringLiteral("the equation cannot be opened: ") + *fault).toStdString());
  }
  // Element 0 goes to record 1, as capture_record took it.
  for (std::size_t i = 0; i < file.fractions.size(); ++i) {
    record.frac_num_first[i + 1] = file.fractions[i].num_first;
    record.frac_num_last[i + 1] = file.fractions[i].num_last;
    record.frac_den_first[i + 1] = file.fractions[i].den_first;
    record.frac_den_last[i + 1] = file.fractions[i].den_last;
  }
  apply_side(file.right, record.right, precise);
  apply_side(file.left, record.left, precise);
  record.var_count = static_cast<std::int16_t>(file.variables.size());
  for (std::size_t v = 0; v < file.variables.size(); ++v) {
    const VariableBlock& variable = file.variables[v];
    record.var_value[v] = value_in_mode(variable.value, precise);
    // The detail is stored back as UTF-8 through toStdString.
    record.var_detail[v] = variable.detail.toStdString();
    apply_side(variable.expression, record.var_expr[v], precise);
    record.var_is_expr[v] = variable.is_expr ? kTrue : kFalse;
  }
}

}  // namespace zarukusu::files
