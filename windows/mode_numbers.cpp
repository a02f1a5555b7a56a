/*
 * Goes between values and their text through the engine's value_to_text and value_in_mode, in the
 * record's mode.
 */
#include "windows/mode_numbers.h"

#include <cmath>
#include <limits>

#include "engine/engine.h"

namespace zarukusu {

QString number_shown(const Module1& m, double value) {
  return QString::fromStdString(value_to_text(value, precise_mode(m)));
}

std::optional<double> number_kept(const Module1& m, double read) {
  if (!std::isfinite(read)) return std::nullopt;
  // Outside the double-precision mode, a value beyond the largest float cannot be held as a float.
  if (!precise_mode(m) && std::fabs(read) > std::numeric_limits<float>::max()) return std::nullopt;
  return value_in_mode(read, precise_mode(m));
}

}  // namespace zarukusu
