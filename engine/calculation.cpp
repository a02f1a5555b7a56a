#include "engine/calculation.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace zarukusu::detail {

float narrow_to_float(double value) {
  // Half an ulp above the largest float: from here on the nearest float is an infinity.
  constexpr double kOverflow = static_cast<double>(FLT_MAX) + 0x1p103;
  if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
    const float magnitude =
        std::fabs(value) >= kOverflow ? std::numeric_limits<float>::infinity() : FLT_MAX;
    return std::signbit(value) ? -magnitude : magnitude;
  }
  return static_cast<float>(value);
}

bool Calculation::store_beyond_range(double& target, double value) {
  const double narrowed = precise_ ? value : narrow_to_float(value);
  if (std::isfinite(narrowed)) {
    target = narrowed;
    return true;
  }
  if (!stopped_) show(std::isnan(narrowed) ? kTextInvalidValue : kTextOverflow);
  stopped_ = true;
  failed_ = true;
  return false;
}

void Calculation::show(std::string_view text) {
  showed_message_ = true;
  messages_.show(kTitleError, text);
}

void Calculation::warn(std::string_view text) {
  show(text);
}

void Calculation::refuse(std::string_view text) {
  if (!stopped_) show(text);
  stopped_ = true;
}

void Calculation::no_solution() {
  if (!stopped_) no_solution_ = true;
  refuse(kTextNoSolution);
}

void Calculation::broken() {
  if (!stopped_) {
    show(kTextBrokenExpression);
    broken_ = true;
  }
  stopped_ = true;
  failed_ = true;
}

void Calculation::load(const Side& side) {
  // The whole side: a copy of fixed length costs a few moves, and the cells past the counts are
  // never read.
  m.work = side;
}

void Calculation::finish_evaluation() {
  if (!std::isfinite(m.calc_result)) {
    // Also a value that came in from outside the engine (a corrupt record): no answer.
    if (!stopped_) store(m.calc_result, m.calc_result);
    failed_ = true;
  }
  if (failed_) m.calc_result = std::numeric_limits<double>::quiet_NaN();
  m.calc_failed = failed_ ? kTrue : kFalse;
}

void Calculation::finish_solve() {
  if (!std::isfinite(m.solve_value)) {
    // Also a value the caller brought in: an infinity is never an answer.
    if (!stopped_) store(m.solve_value, m.solve_value);
    failed_ = true;
  }
  if (failed_) m.solve_value = std::numeric_limits<double>::quiet_NaN();
  m.calc_failed = failed_ ? kTrue : kFalse;
}

double arc_sine_degrees(double x) {
  if (x == 1) return 90;
  if (x == -1) return -90;
  return std::atan(x / std::sqrt(1 - x * x)) / kDegree;
}

double arc_cosine_degrees(double x) {
  if (x == 1) return 0;
  if (x == -1) return 180;
  return arc_sine_degrees(-x) + 2 * std::atan(1.0) / kDegree;
}

}  // namespace zarukusu::detail
