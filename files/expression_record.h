#pragma once

#include <QString>

#include "engine/module1.h"
#include "files/expression_file.h"

namespace zarukusu::files {

// The font size of a display cell that is not small.
inline constexpr double kNormalLabelPointSize = 12;
inline bool is_small_label(double point_size) {
  return point_size != kNormalLabelPointSize;
}

// The fraction record count: the index of the first record whose frac_num_first is 0, at most
// 20 (the file keeps the record that closes the list).
int count_fraction_records(const Module1& record);

// Copies into a new struct the record's cells the file keeps: the fraction records up to
// count_fraction_records, both sides, the left-side-fixed flag and the variable slots below
// var_count; and the record's mode, in which the file's numbers are written. The labels and the
// variable names belong to the windows: the caller fills right_labels, left_labels (the rows it
// shows) and each variable's name. A count beyond the record's arrays throws files::RecordError.
ExpressionFile capture_record(const Module1& record);

// Copies the struct's cells back into the record; cells beyond its counts keep what they held.
// Each value goes in as the record's own mode keeps it (rounded to a float outside the
// double-precision mode), whichever mode the struct was read in. The labels, the variable names
// and the left-side-fixed flag are left to the caller: the mode is switched through its menu
// item, which sets the record's flag itself. A struct beyond the model's bounds, or outside the
// double-precision mode one holding a finite value beyond the range of a float, throws
// files::RecordError and leaves the record untouched.
void apply_record(const ExpressionFile& file, Module1& record);

}  // namespace zarukusu::files
