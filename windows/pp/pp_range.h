#pragma once

#include <QString>
#include <optional>

namespace zarukusu::pp {

// The values a continuous run steps through, as the start, end and step boxes give them.
struct PpRange {
  double start = 0;
  double end = 0;
  double step = 0;
  // The finest decimal place of the start and the step, on which every value of the run lies
  // (see step_value); none when both are 0.
  std::optional<int> place;

  // Whether `value` is still within the range, seen from the start in the step's direction.
  bool reaches(double value) const { return step > 0 ? value <= end : value >= end; }
};

// The range typed into the boxes, read as every number box reads (full-width digits too). None,
// after the message that says what to change, for a range that cannot be run: a value beyond the
// range of numbers, a step that is empty, 0 or no number (it would repeat the start for ever), and
// a step whose sign leads away from the end (there would be nothing to write). A start equal to
// the end is one value, whichever the step's sign.
std::optional<PpRange> read_range(const QString& start_box, const QString& end_box,
                                  const QString& step_box);

}  // namespace zarukusu::pp
