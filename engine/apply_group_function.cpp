#include <cmath>
#include <optional>

#include "engine/calculation.h"
#include "engine/engine.h"

namespace zarukusu {
namespace detail {

FunctionResult apply_function(int code, double x) {
  if (const std::string_view error = domain_error(code, x); !error.empty()) return {{}, error};
  return {function_value(code, x), {}};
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
