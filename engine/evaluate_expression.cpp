#include <algorithm>
#include <cmath>

#include "engine/calculation.h"
#include "engine/engine.h"
#include "engine/evaluation_plan.h"
#include "engine/plan_cache.h"

namespace zarukusu {
namespace detail {

void evaluate_planned(Calculation& calculation, const Side& side) {
  // The planned steps give the walk's value whenever no step shows a message; otherwise the walk
  // shows them and goes on around them.
  if (const Plan* plan = plan_for_side(side)) {
    PlanCells cells;
    std::copy(side.term_value.begin() + 1, side.term_value.end(), cells.begin() + 1);
    const double planned = run_plan(*plan, cells, calculation.precise());
    if (std::isfinite(planned)) {
      calculation.m.calc_result = planned;
      calculation.finish_evaluation();
      return;
    }
  }
  calculation.evaluate(side);
  calculation.finish_evaluation();
}

}  // namespace detail

void copy_to_work(Module1& m) {
  m.work = m.buffer;
}

void evaluate_expression(Module1& m, Messages& messages) {
  detail::Calculation calculation(m, messages);
  detail::evaluate_planned(calculation, m.buffer);
}

}  // namespace zarukusu
