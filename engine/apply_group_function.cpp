#include <cmath>
#include <optional>

#include "engine/calculation.h"
#include "engine/engine.h"

namespace zarukusu {
namespace detail {

FunctionResult apply_function(int code, double x) {
  const double k = kDegree;
  switch (code) {
    case kFnSin:
      return {std::sin(x * k), {}};
    case kFnCos:
      return {std::cos(x * k), {}};
    case kFnTan:
      return {std::tan(x * k), {}};
    case kFnLog:
      if (x <= 0) return {std::nullopt, kTextLogNotPositive};
      return {std::log(x) / std::log(10.0), {}};
    case kFnLn:
      if (x <= 0) return {std::nullopt, kTextLogNotPositive};
      return {std::log(x), {}};
    case kFnExp:
      return {std::exp(x), {}};
    case kFnSqrt:
      if (x < 0) return {std::nullopt, kTextRootNegative};
      return {std::sqrt(x), {}};
    case kFnAsin:
      if (x > 1 || x < -1) return {std::nullopt, kTextInvalidValue};
      return {arc_sine_degrees(x), {}};
    case kFnAcos:
      if (x > 1 || x < -1) return {std::nullopt, kTextInvalidValue};
      return {arc_cosine_degrees(x), {}};
    case kFnAtan:
      return {std::atan(x) / k, {}};
    case kFnSinh:
      return {(std::exp(x) - std::exp(-x)) / 2, {}};
    case kFnCosh:
      return {(std::exp(x) + std::exp(-x)) / 2, {}};
    case kFnTanh: {
      const double value = (std::exp(x) - std::exp(-x)) / (std::exp(-x) + std::exp(x));
      // Beyond about 710 both exponentials overflow and the quotient is undefined, while the
      // function itself is plainly 1 or -1 there.
      return {std::isnan(value) ? std::tanh(x) : value, {}};
    }
    default:  // a plain bracket, or a code that means nothing: the value passes unchanged
      return {x, {}};
  }
}

int Calculation::apply_group(int k) {
  if (stopped()) return -1;
  if (k < 1 || k > m.group_count || k > kMaxGroups) {
    broken();
    return -1;
  }
  const int first = m.work_group_first[k];
  const int last = m.work_group_last[k];
  if (first < 1 || first > last || last > kMaxTerms || m.work_count > kMaxTerms) {
    broken();
    return -1;
  }
  const int func = m.work_group_func[k];

  if (first < last) {
    reduce(first, last);
    if (stopped()) return -1;
    m.work_value[first] = m.calc_result;
  }
  const FunctionResult result = apply_function(func, m.work_value[first]);
  if (result.value) {
    if (!store(m.work_value[first], *result.value)) return -1;
  } else {
    warn(result.domain_error);
    // The inverse sine and cosine leave the group as it stands; the others go on as if the
    // function were a plain bracket.
    if (func == kFnAsin || func == kFnAcos) return -1;
  }
  if (first == last) return 0;

  const int removed = last - first;
  if (m.work_count >= last && m.group_count > 0) {
    // A later group either encloses this one (only its end moves) or lies after it.
    for (int j = k + 1; j <= m.group_count && j <= kMaxGroups; ++j) {
      m.work_group_last[j] = static_cast<std::int16_t>(m.work_group_last[j] - removed);
      if (m.work_group_first[j] > last) {
        m.work_group_first[j] = static_cast<std::int16_t>(m.work_group_first[j] - removed);
      }
    }
  }
  if (m.work_count > last) {
    for (int j = last + 1; j <= m.work_count; ++j) {
      m.work_value[j - removed] = m.work_value[j];
      m.work_op[j - 1 - removed] = m.work_op[j - 1];
    }
    m.work_count = static_cast<std::uint8_t>(m.work_count - removed);
  } else {
    m.work_count = static_cast<std::uint8_t>(first);
  }
  return removed;
}

}  // namespace detail

void apply_group_function(Module1& m, Messages& messages, std::uint8_t k) {
  detail::Calculation calculation(m, messages);
  calculation.apply_group(k);
  calculation.finish_evaluation();
}

}  // namespace zarukusu
