#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace zarukusu::files {

// One display cell of a side: label i of R_keisu or L_keisu.
struct LabelRecord {
  QString text;
  bool small = false;  // shown at another size than the normal 12 points (an exponent cell)
  bool operator==(const LabelRecord&) const = default;
};

// One fraction of the right side, in display-cell numbers: the numerator as cell index + 1,
// the denominator as the cell index.
struct FractionRecord {
  std::int16_t num_first = 0;
  std::int16_t num_last = 0;
  std::int16_t den_first = 0;
  std::int16_t den_last = 0;
  bool operator==(const FractionRecord&) const = default;
};

struct TermRecord {
  double value = 0;
  std::int16_t op = 0;   // operator code after the term
  std::int16_t var = 0;  // 0: a typed number; v + 1: variable slot v
};

struct GroupRecord {
  std::int16_t first = 0;
  std::int16_t last = 0;
  std::int16_t func = 0;
  bool operator==(const GroupRecord&) const = default;
};

// The terms and groups of one side or of a variable's stored expression. The vectors are
// 0-based: element 0 holds term 1 (group 1); their sizes are the counts the file announces.
struct Expression {
  std::vector<TermRecord> terms;
  std::vector<GroupRecord> groups;
};

// What the file keeps of variable slot v.
struct VariableBlock {
  QString name;  // caption of the variable's button; filled by the window that saves
  double value = 0;
  QString detail;
  Expression expression;  // empty for a variable without a substituted expression
  bool is_expr = false;
};

// Everything an expression file holds, in file order. Label vectors are indexed by label
// (0 … n, the last the side's end cell), fractions by record - 1 (the last one ends the list),
// variables by slot.
struct ExpressionFile {
  std::vector<LabelRecord> right_labels;
  std::vector<FractionRecord> fractions;
  Expression right;
  std::vector<LabelRecord> left_labels;
  Expression left;
  bool left_fixed = false;  // the check mark of the left-side-fixed menu item
  std::vector<VariableBlock> variables;
  // The values are doubles of the double-precision mode and are written with every digit;
  // otherwise each is a float, written as the shortest text of that float.
  bool precise = false;
};

// Writes the whole file, replacing an existing one only once every record is written. A struct
// that breaks the model's bounds or holds a text that cannot be stored is refused before the
// file is touched. Throws files::RecordError, whose message the caller shows.
void write_expression_file(const QString& path, const ExpressionFile& file);

// Reads the whole file or nothing: a file that is missing, cut short, malformed, followed by
// further records or beyond the model's bounds throws files::RecordError naming the file. The
// values are read as the mode keeps them (RecordReader::number_in_mode), whichever mode wrote
// the file: outside the double-precision mode each is rounded to a float, and a finite value
// beyond the range of a float refuses the file. The struct's `precise` is the mode given.
ExpressionFile read_expression_file(const QString& path, bool precise);

}  // namespace zarukusu::files
