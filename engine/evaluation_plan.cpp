#include "engine/evaluation_plan.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/calculation.h"
#include "engine/side_walk.h"

namespace zarukusu::detail {
namespace {

constexpr PlanCell kNoCell = 0xffff;  // calc_result before anything was stored in it

// The walk of side_walk.h with cells in place of values: every store of the walk becomes a step,
// every copy of a value a copy of its cell.
class Planner : public SideWalk<Planner> {
 public:
  using Value = PlanCell;

  std::optional<Plan> plan(const Side& side) {
    evaluate(side);
    if (declined_) return std::nullopt;
    plan_.result = calc_;
    return std::move(plan_);
  }

  // The arithmetic of the walk.
  BasicSide<PlanCell>& work() { return work_; }
  PlanCell& calc() { return calc_; }
  bool stopped() const { return declined_; }
  void broken() { declined_ = true; }
  void load(const Side& side) {
    work_.term_count = side.term_count;
    work_.group_count = side.group_count;
    for (int i = 1; i < kCells; ++i) work_.term_value[i] = static_cast<PlanCell>(i);
    work_.term_op = side.term_op;
    work_.group_first = side.group_first;
    work_.group_last = side.group_last;
    work_.group_func = side.group_func;
  }
  static PlanCell zero() { return kZeroCell; }
  // A value read from calc_result before anything was stored in it depends on what an earlier
  // evaluation left there: no plan has it.
  bool has_value(PlanCell cell) {
    if (cell == kNoCell) declined_ = true;
    return !declined_;
  }
  bool add(PlanCell left, PlanCell right, PlanCell& into) {
    return step(StepCode::kAdd, left, right, into);
  }
  bool subtract(PlanCell left, PlanCell right, PlanCell& into) {
    return step(StepCode::kSubtract, left, right, into);
  }
  bool multiply(PlanCell left, PlanCell right, PlanCell& into) {
    return step(StepCode::kMultiply, left, right, into);
  }
  bool power(PlanCell left, PlanCell right, PlanCell& into) {
    return step(StepCode::kPower, left, right, into);
  }
  // A zero divisor ends a run of the plan: the walk then shows its message.
  StepOutcome divide(PlanCell left, PlanCell right, PlanCell& into) {
    return step(StepCode::kDivide, left, right, into) ? StepOutcome::kStored
                                                      : StepOutcome::kStopped;
  }
  PlanCell negate(PlanCell cell) { return emit(StepCode::kNegate, cell); }
  StepOutcome function(int code, PlanCell& x) {
    // A plain bracket only checks that its value is a number, which a value that a checked step
    // stored is: no step for it then.
    if (code == kFnBracket && checked(x)) return StepOutcome::kStored;
    x = emit(StepCode::kFunction, x, kZeroCell, code);
    return declined_ ? StepOutcome::kStopped : StepOutcome::kStored;
  }

 private:
  static constexpr PlanCell kNoCell = 0xffff;  // calc_result before anything was stored in it

  PlanCell emit(StepCode code, PlanCell left, PlanCell right = kZeroCell, int function = 0) {
    if (plan_.steps.size() >= kMaxPlanSteps) {
      declined_ = true;
      return kZeroCell;
    }
    const auto into = static_cast<PlanCell>(kFirstStepCell + plan_.steps.size());
    plan_.steps.push_back({code, static_cast<std::int16_t>(function), left, right, into});
    return into;
  }
  bool step(StepCode code, PlanCell left, PlanCell right, PlanCell& into) {
    into = emit(code, left, right);
    return !declined_;
  }

  // A cell a step stored after checking that it is a float: every step's but a negation's.
  bool checked(PlanCell cell) const {
    return cell >= kFirstStepCell && plan_.steps[cell - kFirstStepCell].code != StepCode::kNegate;
  }

  Plan plan_;
  bool declined_ = false;
  PlanCell calc_ = kNoCell;
  BasicSide<PlanCell> work_;
};

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// A function step's value: NaN outside the function's domain, where the walk shows a message.
// Kept out of the loop of steps, which stays small.
template <bool Precise>
[[gnu::noinline]] double function_step_value(int code, double x) {
  if (!domain_error(code, x, Precise).empty()) return kNoValue;
  return Precise ? precise_function_value(code, x) : function_value(code, x);
}

// Runs one step on its cells into its own, rounded as Calculation::store rounds it in the mode;
// false where the walk shows a message instead.
template <bool Precise>
inline bool run_step(const PlanStep& step, PlanCells& cells) {
  const double left = cells[step.left];
  const double right = cells[step.right];
  double value = 0;
  switch (step.code) {
    case StepCode::kAdd:
      value = left + right;
      break;
    case StepCode::kSubtract:
      value = left - right;
      break;
    case StepCode::kMultiply:
      value = left * right;
      break;
    case StepCode::kDivide:
      if (right == 0) return false;
      value = left / right;
      break;
    case StepCode::kPower:
      value = power(left, right);
      break;
    case StepCode::kNegate:
      cells[step.into] = -cells[step.left];
      return true;
    case StepCode::kFunction:
      value = function_step_value<Precise>(step.function, left);
      break;
  }
  if constexpr (Precise) {
    cells[step.into] = value;
    return std::isfinite(value);
  }
  if (std::fabs(value) <= FLT_MAX) [[likely]] {
    cells[step.into] = static_cast<float>(value);
    return true;
  }
  // Beyond the floats: a message, unless the value rounds to the largest float.
  const double narrowed = narrow_to_float(value);
  cells[step.into] = narrowed;
  return std::isfinite(narrowed);
}

}  // namespace

std::optional<Plan> plan_evaluation(const Side& side) {
  return Planner().plan(side);
}

template <bool Precise>
double run_steps(const Plan& plan, PlanCells& cells) {
  cells[kZeroCell] = 0;
  for (const PlanStep& step : plan.steps) {
    if (!run_step<Precise>(step, cells)) return kNoValue;
  }
  return cells[plan.result];
}

double run_plan(const Plan& plan, PlanCells& cells, bool precise) {
  return precise ? run_steps<true>(plan, cells) : run_steps<false>(plan, cells);
}

Plan specialise_plan(const Plan& plan, std::span<const std::uint8_t> varying, PlanCells& cells,
                     bool precise) {
  // The cell each cell of the plan is read from now, and whether its value changes between runs.
  std::array<PlanCell, std::tuple_size_v<PlanCells>> source;
  std::array<bool, std::tuple_size_v<PlanCells>> changes{};
  for (std::size_t cell = 0; cell < source.size(); ++cell)
    source[cell] = static_cast<PlanCell>(cell);
  for (const std::uint8_t term : varying) {
    source[term] = varying.front();
    changes[term] = true;
  }
  Plan specialised;
  cells[kZeroCell] = 0;
  for (PlanStep step : plan.steps) {
    step.left = source[step.left];
    step.right = source[step.right];
    if (!changes[step.left] && !changes[step.right]) {
      if (precise ? run_step<true>(step, cells) : run_step<false>(step, cells)) continue;
      // Fails at every run.
      cells[step.into] = kNoValue;
      return {{}, step.into};
    }
    const auto same = std::find_if(
        specialised.steps.begin(), specialised.steps.end(), [&step](const PlanStep& earlier) {
          return earlier.code == step.code && earlier.function == step.function &&
                 earlier.left == step.left && earlier.right == step.right;
        });
    if (same != specialised.steps.end()) {
      source[step.into] = same->into;
      continue;
    }
    changes[step.into] = true;
    specialised.steps.push_back(step);
  }
  specialised.result = source[plan.result];
  return specialised;
}

}  // namespace zarukusu::detail
