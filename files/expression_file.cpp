/*
 * Converts an ExpressionFile struct to and from line records in one fixed order: right labels,
 * fractions, right terms and groups, left labels, left terms and groups, the left-fixed flag, then
 * one block per variable. Writing checks the struct with expression_file_fault, builds every
 * RecordWriter in memory through Records, and only then opens a RecordFile in Replace mode and
 * commits it. Reading walks the same order through a Cursor, which counts records so that each
 * error names the file and record, checks counts and fields against the bounds of
 * expression_limits.h, and refuses records after the last variable block. The reader expects
 * exactly the order the writer produces.
 */
#include "files/expression_file.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "files/expression_limits.h"
#include "files/record_file.h"

namespace zarukusu::files {

namespace {

// ---- Writing: every record is built first, so a text that cannot be stored is refused before
// the file is opened.

class Records {
 public:
  // Appends an empty record and returns it, so chained field calls fill that one record; the
  // reference is only good until the next append, since emplace_back may reallocate.
  RecordWriter& next() { return records_.emplace_back(); }
  // These write a record with a single field, narrowed by static_cast; write_expression_file has
  // already checked the counts against their bounds.
  void i16(int value) { next().i16(static_cast<std::int16_t>(value)); }
  void u8(int value) { next().u8(static_cast<std::uint8_t>(value)); }
  void flag(bool value) { next().flag(value); }
  const std::vector<RecordWriter>& all() const { return records_; }

 private:
  std::vector<RecordWriter> records_;
};

// The count is the index of the last label: labels 0 … n are written.
void add_labels(Records& out, const std::vector<LabelRecord>& labels) {
  // The count written is the last index: three labels write 2, and read_labels then reads labels
  // 0, 1 and 2. An empty vector never gets here, since labels_fault refuses it first.
  out.i16(static_cast<int>(labels.size()) - 1);
  // A small cell is stored as 1, any other as 0; read_labels refuses every other value.
  for (const LabelRecord& label : labels) out.next().text(label.text).i16(label.small ? 1 : 0);
}

void add_terms(Records& out, const std::vector<TermRecord>& terms, bool precise) {
  // The term count is a u8 record while the group count is i16; read_expression reads them with
  // u8_count and i16_count to match.
  out.u8(static_cast<int>(terms.size()));
  for (const TermRecord& term : terms)
    out.next().number_in_mode(term.value, precise).i16(term.op).i16(term.var);
}

void add_groups(Records& out, const std::vector<GroupRecord>& groups) {
  out.i16(static_cast<int>(groups.size()));
  for (const GroupRecord& group : groups)
    out.next().i16(group.first).i16(group.last).i16(group.func);
}

void add_expression(Records& out, const Expression& expression, bool precise) {
  add_terms(out, expression.terms, precise);
  add_groups(out, expression.groups);
}

Records file_records(const ExpressionFile& file) {
  // Fractions follow the right labels and belong to no other part; the left side has none.
  Records out;
  add_labels(out, file.right_labels);
  out.i16(static_cast<int>(file.fractions.size()));
  for (const FractionRecord& fraction : file.fractions) {
    out.next()
        .i16(fraction.num_first)
        .i16(fraction.num_last)
        .i16(fraction.den_first)
        .i16(fraction.den_last);
  }
  add_expression(out, file.right, file.precise);
  add_labels(out, file.left_labels);
  add_expression(out, file.left, file.precise);
  // The flag is a record of its own, read back with flag_record.
  out.flag(file.left_fixed);
  out.i16(static_cast<int>(file.variables.size()));
  // A variable block is a record with name, value and detail, then its stored expression in the
  // side layout, then its is_expr flag record.
  for (const VariableBlock& variable : file.variables) {
    out.next()
        .text(variable.name)
        .number_in_mode(variable.value, file.precise)
        .text(variable.detail);
    add_expression(out, variable.expression, file.precise);
    out.flag(variable.is_expr);
  }
  return out;
}

// ---- Reading: the reader's own errors name the file and the record; the bounds checked here
// are reported the same way.

class Cursor {
 public:
  Cursor(const QString& path, bool precise)
      : path_(path), precise_(precise), in_(RecordReader::from_file(path)) {
    // An equation is written whole or not at all, never appended to: without its last line end
    // it is not the file that was written.
    if (in_.cut_record_dropped()) {
      throw RecordError(
          (path_ + QStringLiteral(": the last record has no line end: the file was cut short"))
              .toStdString());
    }
  }

  RecordReader& in() { return in_; }
  // Values are read in the mode given to read_expression_file, whichever mode wrote the file.
  double number() { return in_.number_in_mode(precise_); }
  // record_ counts finished records from 0 and fail prints record_ + 1, so after three records a
  // fault names record 4, the one being read.
  void end_record() {
    in_.end_record();
    ++record_;
  }
  [[noreturn]] void fail(const QString& what) const {
    throw RecordError(
        QStringLiteral("%1, record %2: %3").arg(path_).arg(record_ + 1).arg(what).toStdString());
  }
  void check(const std::optional<QString>& fault) const {
    if (fault) fail(*fault);
  }

  // A record that holds only a count.
  int i16_count(const QString& what, Bounds bounds) { return count(what, in_.i16(), bounds); }
  int u8_count(const QString& what, Bounds bounds) { return count(what, in_.u8(), bounds); }
  bool flag_record() {
    const bool value = in_.flag();
    end_record();
    return value;
  }

 private:
  // The bounds are checked before end_record, so a fault names the count's own record.
  int count(const QString& what, int value, Bounds bounds) {
    check(out_of_bounds(what, value, bounds));
    end_record();
    return value;
  }

  QString path_;
  bool precise_;
  RecordReader in_;
  std::size_t record_ = 0;
};

std::vector<LabelRecord> read_labels(Cursor& cursor, const QString& side) {
  const int last = cursor.i16_count(side + QStringLiteral(" label count"), kLabelCount);
  std::vector<LabelRecord> labels;
  // The count is the last index, so a count of 0 still reads one label.
  for (int i = 0; i <= last; ++i) {
    LabelRecord label;
    label.text = cursor.in().text();
    const std::int16_t small = cursor.in().i16();
    if (small != 0 && small != 1)
      cursor.fail(QStringLiteral("the small flag %1 of a label is neither 0 nor 1").arg(small));
    label.small = small == 1;
    cursor.end_record();
    labels.push_back(label);
  }
  return labels;
}

std::vector<FractionRecord> read_fractions(Cursor& cursor) {
  // The lower bound of 1 means at least one fraction record is always read.
  const int count = cursor.i16_count(QStringLiteral("fraction record count"), kFractionCount);
  std::vector<FractionRecord> fractions;
  for (int i = 0; i < count; ++i) {
    FractionRecord fraction;
    fraction.num_first = cursor.in().i16();
    fraction.num_last = cursor.in().i16();
    fraction.den_first = cursor.in().i16();
    fraction.den_last = cursor.in().i16();
    // Each record is checked before end_record, so a fault names this record.
    cursor.check(fraction_fault(fraction));
    cursor.end_record();
    fractions.push_back(fraction);
  }
  return fractions;
}

Expression read_expression(Cursor& cursor, const QString& owner) {
  Expression expression;
  const int terms = cursor.u8_count(owner + QStringLiteral(" term count"), kTermCount);
  for (int i = 0; i < terms; ++i) {
    TermRecord term;
    term.value = cursor.number();
    term.op = cursor.in().i16();
    term.var = cursor.in().i16();
    cursor.check(term_fault(term));
    cursor.end_record();
    expression.terms.push_back(term);
  }
  const int groups = cursor.i16_count(owner + QStringLiteral(" group count"), kGroupCount);
  for (int k = 0; k < groups; ++k) {
    GroupRecord group;
    group.first = cursor.in().i16();
    group.last = cursor.in().i16();
    group.func = cursor.in().i16();
    cursor.check(group_fault(group));
    cursor.end_record();
    expression.groups.push_back(group);
  }
  return expression;
}

VariableBlock read_variable(Cursor& cursor, int slot) {
  VariableBlock variable;
  variable.name = cursor.in().text();
  variable.value = cursor.number();
  variable.detail = cursor.in().text();
  cursor.end_record();
  // Slots are numbered from 0 in messages, as expression_file_fault numbers them.
  variable.expression = read_expression(cursor, QStringLiteral("variable %1").arg(slot));
  variable.is_expr = cursor.flag_record();
  return variable;
}

}  // namespace

void write_expression_file(const QString& path, const ExpressionFile& file) {
  if (auto fault = expression_file_fault(file)) {
    throw RecordError((path + QStringLiteral(": cannot be written: ") + *fault).toStdString());
  }
  Records records;
  // Building a record can still throw for a text that cannot be stored; the error gets the path
  // prefix, and no file has been opened yet.
  try {
    records = file_records(file);
  } catch (const RecordError& error) {
    throw RecordError(path.toStdString() + ": cannot be written: " + error.what());
  }
  // Records are only written once every one was built; commit is what completes the replacement.
  RecordFile out(path, RecordFile::Mode::Replace);
  for (const RecordWriter& record : records.all()) out.write(record);
  out.commit();
}

ExpressionFile read_expression_file(const QString& path, bool precise) {
  // The Cursor throws at once when the last record lacks its line end.
  Cursor cursor(path, precise);
  ExpressionFile file;
  file.precise = precise;
  file.right_labels = read_labels(cursor, QStringLiteral("right"));
  file.fractions = read_fractions(cursor);
  file.right = read_expression(cursor, QStringLiteral("right"));
  file.left_labels = read_labels(cursor, QStringLiteral("left"));
  file.left = read_expression(cursor, QStringLiteral("left"));
  file.left_fixed = cursor.flag_record();
  const int variables = cursor.i16_count(QStringLiteral("variable count"), kVariableCount);
  for (int v = 0; v < variables; ++v) file.variables.push_back(read_variable(cursor, v));
  // A file with further records after the last variable is refused rather than partly read.
  if (!cursor.in().at_end()) cursor.fail(QStringLiteral("records follow the last variable block"));
  return file;
}

}  // namespace zarukusu::files
