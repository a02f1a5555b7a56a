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

bool Calculation::store_beyond_float(float& target, double value) {
  const float narrowed = narrow_to_float(value);
  if (std::isfinite(narrowed)) {
    target = narrowed;
    return true;
  }
  if (!stopped_) {
    messages_.show(kTitleError, std::isnan(narrowed) ? kTextInvalidValue : kTextOverflow);
  }
  stopped_ = true;
  failed_ = true;
  return false;
}

void Calculation::warn(std::string_view text) {
  messages_.show(kTitleError, text);
}

void Calculation::refuse(std::string_view text) {
  if (!stopped_) messages_.show(kTitleError, text);
  stopped_ = true;
}

void Calculation::broken() {
  if (!stopped_) messages_.show(kTitleError, kTextBrokenExpression);
  stopped_ = true;
  failed_ = true;
}

void Calculation::finish_evaluation() {
  if (!std::isfinite(m.calc_result)) {
    // Also a value that came in from outside the engine (a corrupt record): no answer.
    if (!stopped_) store(m.calc_result, m.calc_result);
    failed_ = true;
  }
  if (failed_) m.calc_result = std::numeric_limits<float>::quiet_NaN();
  m.calc_failed = failed_ ? kTrue : kFalse;
}

void Calculation::finish_solve() {
  if (!std::isfinite(m.solve_value)) {
    // Also a value the caller brought in: an infinity is never an answer.
    if (!stopped_) store(m.solve_value, m.solve_value);
    failed_ = true;
  }
  if (failed_) m.solve_value = std::numeric_limits<float>::quiet_NaN();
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

void copy_buffer_to_work(Module1& m) {
  // Cells 1 to 20 whatever the counts say: a copy of fixed length costs a few moves, and the
  // cells past the counts are never read.
  auto copy = [](const auto& from, auto& to) {
    std::copy(from.begin() + 1, from.end(), to.begin() + 1);
  };
  m.work_count = m.term_count;
  copy(m.term_value, m.work_value);
  copy(m.term_op, m.work_op);
  copy(m.group_first, m.work_group_first);
  copy(m.group_last, m.work_group_last);
  copy(m.group_func, m.work_group_func);
}

bool buffer_in_bounds(const Module1& m) {
  if (m.term_count > kMaxTerms || m.group_count < 0 || m.group_count > kMaxGroups) return false;
  for (int k = 1; k <= m.group_count; ++k) {
    if (m.group_first[k] < 1 || m.group_first[k] > m.group_last[k] ||
        m.group_last[k] > m.term_count) {
      return false;
    }
  }
  return true;
}

}  // namespace zarukusu::detail
