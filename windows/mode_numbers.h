#pragma once

// Numbers as the record's mode keeps and shows them: floats, or 64-bit doubles in the
// double-precision mode.

#include <QString>
#include <optional>

#include "engine/module1.h"

namespace zarukusu {

inline bool precise_mode(const Module1& m) {
  return m.precise != kFalse;
}

// The text a value is shown with: float_to_text of its float, or fifteen significant digits in
// the double-precision mode. Empty for a value that is not a finite number.
QString number_shown(const Module1& m, double value);

// A number read from a text (typed, pasted, or read again after a change of mode) as the mode
// keeps it: rounded to the nearest float outside the double-precision mode. None for a number
// that is not finite or lies beyond the range of the mode's numbers.
std::optional<double> number_kept(const Module1& m, double read);

}  // namespace zarukusu
