/*
 * Checks values against the Bounds constants, returning a readable description of the first value
 * outside them or nothing. The field checks for fractions, terms and groups serve the reader
 * record by record and expression_file_fault, which walks a whole struct in file order and
 * prefixes each fault with the item it belongs to, so writing and applying a struct apply the same
 * rules the reader applies.
 */
#include "files/expression_limits.h"

#include <cstddef>
#include <vector>

namespace zarukusu::files {

std::optional<QString> out_of_bounds(const QString& what, int value, Bounds bounds) {
  // Both ends are inclusive: with kFractionCount, 1 and 20 pass while 0 and 21 fail.
  if (value >= bounds.low && value <= bounds.high) return std::nullopt;
  return QStringLiteral("the %1 %2 is outside %3 to %4")
      .arg(what)
      .arg(value)
      .arg(bounds.low)
      .arg(bounds.high);
}

std::optional<QString> fraction_fault(const FractionRecord& fraction) {
  // Fields are checked in record order and the first fault wins; all four share kCellNumber, since
  // each holds a cell index or index + 1.
  if (auto fault =
          out_of_bounds(QStringLiteral("first numerator cell"), fraction.num_first, kCellNumber))
    return fault;
  if (auto fault =
          out_of_bounds(QStringLiteral("last numerator cell"), fraction.num_last, kCellNumber))
    return fault;
  if (auto fault =
          out_of_bounds(QStringLiteral("first denominator cell"), fraction.den_first, kCellNumber))
    return fault;
  return out_of_bounds(QStringLiteral("last denominator cell"), fraction.den_last, kCellNumber);
}

std::optional<QString> term_fault(const TermRecord& term) {
  // The term's value has no bound here; its float range is checked separately by apply_record
  // outside the double-precision mode.
  if (auto fault = out_of_bounds(QStringLiteral("operator code"), term.op, kOperatorCode))
    return fault;
  return out_of_bounds(QStringLiteral("variable link"), term.var, kVariableLink);
}

std::optional<QString> group_fault(const GroupRecord& group) {
  // first and last are bounded only by kTermIndex, not by the term count or by each other, as a
  // group may reach past its side's term count.
  if (auto fault = out_of_bounds(QStringLiteral("first term"), group.first, kTermIndex))
    return fault;
  if (auto fault = out_of_bounds(QStringLiteral("last term"), group.last, kTermIndex)) return fault;
  return out_of_bounds(QStringLiteral("function code"), group.func, kFunctionCode);
}

namespace {

// The size as an int, for comparison with the int bounds.
int size_of(const auto& items) {
  return static_cast<int>(items.size());
}

// Counts are checked against the size a vector would have as its count (n + 1 labels).
std::optional<QString> labels_fault(const QString& side, const std::vector<LabelRecord>& labels) {
  // An empty vector would give a count of -1, so it is reported as a missing label 0.
  if (labels.empty()) return side + QStringLiteral(" labels: there is no label 0");
  // The value checked is size - 1, the count the writer puts in the file.
  return out_of_bounds(side + QStringLiteral(" label count"), size_of(labels) - 1, kLabelCount);
}

std::optional<QString> expression_fault(const QString& owner, const Expression& expression) {
  if (auto fault = out_of_bounds(owner + QStringLiteral(" term count"), size_of(expression.terms),
                                 kTermCount))
    return fault;
  // Faults are numbered from 1, as the terms are in the record: element 0 is reported as term 1.
  for (std::size_t i = 0; i < expression.terms.size(); ++i) {
    if (auto fault = term_fault(expression.terms[i]))
      return QStringLiteral("%1 term %2: %3").arg(owner).arg(i + 1).arg(*fault);
  }
  if (auto fault = out_of_bounds(owner + QStringLiteral(" group count"), size_of(expression.groups),
                                 kGroupCount))
    return fault;
  for (std::size_t k = 0; k < expression.groups.size(); ++k) {
    if (auto fault = group_fault(expression.groups[k]))
      return QStringLiteral("%1 group %2: %3").arg(owner).arg(k + 1).arg(*fault);
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> expression_file_fault(const ExpressionFile& file) {
  // Parts are checked in file order, so the fault reported is the first one met going through the
  // file.
  if (auto fault = labels_fault(QStringLiteral("right"), file.right_labels)) return fault;
  if (auto fault = out_of_bounds(QStringLiteral("fraction record count"), size_of(file.fractions),
                                 kFractionCount))
    return fault;
  for (std::size_t i = 0; i < file.fractions.size(); ++i) {
    if (auto fault = fraction_fault(file.fractions[i]))
      return QStringLiteral("fraction record %1: %2").arg(i + 1).arg(*fault);
  }
  if (auto fault = expression_fault(QStringLiteral("right"), file.right)) return fault;
  if (auto fault = labels_fault(QStringLiteral("left"), file.left_labels)) return fault;
  if (auto fault = expression_fault(QStringLiteral("left"), file.left)) return fault;
  if (auto fault =
          out_of_bounds(QStringLiteral("variable count"), size_of(file.variables), kVariableCount))
    return fault;
  for (std::size_t v = 0; v < file.variables.size(); ++v) {
    // Only the stored expression of a variable is bounded; its name, value and detail are not
    // checked here.
    if (auto fault =
            expression_fault(QStringLiteral("variable %1").arg(v), file.variables[v].expression))
      return fault;
  }
  return std::nullopt;
}

}  // namespace zarukusu::files
