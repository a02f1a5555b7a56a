#include <algorithm>
#include <cmath>

#include "engine/calculation.h"
#include "engine/engine.h"
#include "engine/evaluation_plan.h"
#include "engine/plan_cache.h"

namespace zarukusu {
namespace detail {

bool Calculation::evaluate() {
  if (!buffer_in_bounds(m)) {
    broken();
    return false;
  }
  copy_buffer_to_work(m);
  if (m.term_count == 0) {
    // A side that was never committed is worth nothing.
    m.calc_result = 0;
    return true;
  }
  int n = m.term_count;
  if (m.group_count > 0) {
    const int groups = m.group_count;
    for (int k = 1; k <= groups; ++k) {
      apply_group(k);
      if (stopped()) return false;
    }
    n = m.work_count;
  }
  m.calc_result = m.work_value[1];
  reduce(1, n);
  return !stopped();
}

}  // namespace detail

void copy_to_work(Module1& m) {
  detail::copy_buffer_to_work(m);
}

void evaluate_expression(Module1& m, Messages& messages) {
  detail::Calculation calculation(m, messages);
  // The planned steps give the walk's value whenever no step shows a message; otherwise the walk
  // shows them and goes on around them.
  if (const detail::Plan* plan = detail::plan_for_buffer(m)) {
    detail::PlanCells cells;
    std::copy(m.term_value.begin() + 1, m.term_value.end(), cells.begin() + 1);
    const float planned = detail::run_plan(*plan, cells);
    if (std::isfinite(planned)) {
      m.calc_result = planned;
      calculation.finish_evaluation();
      return;
    }
  }
  calculation.evaluate();
  calculation.finish_evaluation();
}

}  // namespace zarukusu
