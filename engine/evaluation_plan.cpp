#include "engine/evaluation_plan.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/calculation.h"

namespace zarukusu::detail {
namespace {

constexpr PlanCell kNoCell = 0xffff;  // calc_result before anything was stored in it

// Walks the side as Calculation::evaluate does, step for step, with cells in place of values:
// every store of the walk becomes a step, every copy of a value a copy of its cell. Each part
// below follows the part of the walk named in its comment; keep them in step.
class Planner {
 public:
  explicit Planner(const Module1& m) : m_(m) {}

  std::optional<Plan> plan() {
    evaluate();
    if (declined_) return std::nullopt;
    return std::move(plan_);
  }

 private:
  // What waits at one level of power nesting (PowerLevel of reduce_terms.cpp).
  struct Level {
    PlanCell base;
    int pending_operation;
    PlanCell pending_left;
    bool pending_negation;
    std::array<PlanCell, kMaxTerms> add_list;
    int add_count;

    void open(PlanCell power_base) {
      base = power_base;
      pending_operation = 0;
      pending_left = kZeroCell;
      pending_negation = false;
      add_count = 0;
    }
    void set_aside(PlanCell cell) {
      if (add_count < kMaxTerms) add_list[add_count++] = cell;
    }
  };
  static constexpr int kPendingDivide = 1;
  static constexpr int kPendingMultiply = 2;

  void decline() { declined_ = true; }

  PlanCell emit(StepCode code, PlanCell left, PlanCell right = kZeroCell, int function = 0) {
    if (plan_.steps.size() >= kMaxPlanSteps) {
      decline();
      return kZeroCell;
    }
    const auto into = static_cast<PlanCell>(kFirstStepCell + plan_.steps.size());
    plan_.steps.push_back({code, static_cast<std::int16_t>(function), left, right, into});
    return into;
  }

  // A cell a step stored after checking that it is a float: every step's but a negation's.
  bool checked(PlanCell cell) const {
    return cell >= kFirstStepCell && plan_.steps[cell - kFirstStepCell].code != StepCode::kNegate;
  }

  // A step whose value the walk stores in calc_result and in term `target`.
  void result_into(int target, StepCode code, PlanCell left, PlanCell right = kZeroCell) {
    calc_ = emit(code, left, right);
    value_[target] = calc_;
  }

  // Calculation::evaluate and copy_buffer_to_work.
  void evaluate() {
    if (!buffer_in_bounds(m_)) return decline();
    count_ = m_.term_count;
    group_count_ = m_.group_count;
    for (int i = 1; i < kCells; ++i) {
      value_[i] = static_cast<PlanCell>(i);
      op_[i] = m_.term_op[i];
      first_[i] = m_.group_first[i];
      last_[i] = m_.group_last[i];
      func_[i] = m_.group_func[i];
    }
    if (count_ == 0) {
      plan_.result = kZeroCell;
      return;
    }
    int n = count_;
    if (group_count_ > 0) {
      for (int k = 1; k <= group_count_; ++k) {
        apply_group(k);
        if (declined_) return;
      }
      n = count_;
    }
    calc_ = value_[1];
    reduce(1, n);
    plan_.result = calc_;
  }

  // Calculation::apply_group.
  void apply_group(int k) {
    if (k < 1 || k > group_count_ || k > kMaxGroups) return decline();
    const int first = first_[k];
    const int last = last_[k];
    if (first < 1 || first > last || last > kMaxTerms || count_ > kMaxTerms) return decline();
    if (first < last) {
      reduce(first, last);
      if (declined_ || calc_ == kNoCell) return decline();
      value_[first] = calc_;
    }
    // A plain bracket only checks that its value is a number, which a value that a checked step
    // stored is: no step for it then.
    if (func_[k] != kFnBracket || !checked(value_[first])) {
      value_[first] = emit(StepCode::kFunction, value_[first], kZeroCell, func_[k]);
    }
    if (first == last) return;

    const int removed = last - first;
    if (count_ >= last && group_count_ > 0) {
      for (int j = k + 1; j <= group_count_ && j <= kMaxGroups; ++j) {
        last_[j] = static_cast<std::int16_t>(last_[j] - removed);
        if (first_[j] > last) first_[j] = static_cast<std::int16_t>(first_[j] - removed);
      }
    }
    if (count_ > last) {
      for (int j = last + 1; j <= count_; ++j) {
        value_[j - removed] = value_[j];
        op_[j - 1 - removed] = op_[j - 1];
      }
      count_ = static_cast<std::uint8_t>(count_ - removed);
    } else {
      count_ = static_cast<std::uint8_t>(first);
    }
  }

  // Calculation::reduce.
  void reduce(int first, int last) {
    if (last > first && (first < 1 || last > kMaxTerms)) return decline();
    std::array<Level, kMaxTerms + 1> levels;
    int depth = 0;
    Level* level = &levels[0];
    level->open(kZeroCell);
    int one_term_power_end = -1;

    for (int i = first; i < last; ++i) {
      const int next = i + 1 < last ? op_[i + 1] : int{kOpNone};
      switch (op_[i]) {
        case kOpMultiply:
          if (next == kOpPowerStart) {
            level->pending_operation = kPendingMultiply;
            level->pending_left = value_[i];
          } else {
            result_into(i + 1, StepCode::kMultiply, value_[i], value_[i + 1]);
          }
          break;
        case kOpDivide:
          if (next == kOpPowerStart) {
            level->pending_operation = kPendingDivide;
            level->pending_left = value_[i];
          } else {
            result_into(i + 1, StepCode::kDivide, value_[i], value_[i + 1]);
          }
          break;
        case kOpAdd:
          if (next == kOpMultiply || next == kOpDivide || next == kOpPowerStart) {
            level->set_aside(value_[i]);
          } else {
            result_into(i + 1, StepCode::kAdd, value_[i], value_[i + 1]);
          }
          break;
        case kOpSubtract:
          if (next == kOpMultiply || next == kOpDivide) {
            level->set_aside(value_[i]);
            value_[i + 1] = emit(StepCode::kNegate, value_[i + 1]);
          } else if (next == kOpPowerStart) {
            level->set_aside(value_[i]);
            level->pending_negation = true;
          } else {
            result_into(i + 1, StepCode::kSubtract, value_[i], value_[i + 1]);
          }
          break;
        case kOpPowerStart:
          if (next == kOpPowerEnd) {
            result_into(i + 1, StepCode::kPower, value_[i], value_[i + 1]);
            one_term_power_end = i + 1;
          } else if (depth < kMaxTerms) {
            level = &levels[++depth];
            level->open(value_[i]);
          }
          break;
        case kOpPowerEnd: {
          const bool closes_bracket = i != one_term_power_end && depth > 0;
          if (closes_bracket) {
            for (int n = 0; n < level->add_count; ++n) {
              value_[i] = emit(StepCode::kAdd, value_[i], level->add_list[n]);
            }
            result_into(i + 1, StepCode::kPower, level->base, value_[i]);
            level = &levels[--depth];
          } else {
            value_[i + 1] = value_[i];
          }
          if (next == kOpPowerStart) break;
          Level& outer = *level;
          // A zero divisor shows a message and leaves the division waiting: the run ends there.
          if (outer.pending_operation == kPendingDivide) {
            result_into(i + 1, StepCode::kDivide, outer.pending_left, value_[i + 1]);
            outer.pending_operation = 0;
          } else if (outer.pending_operation == kPendingMultiply) {
            result_into(i + 1, StepCode::kMultiply, outer.pending_left, value_[i + 1]);
            outer.pending_operation = 0;
          }
          if (outer.pending_negation) {
            result_into(i + 1, StepCode::kNegate, value_[i + 1]);
            outer.pending_negation = false;
          }
          break;
        }
        default:
          break;
      }
    }

    const Level& outer = levels[0];
    for (int n = 0; n < outer.add_count; ++n) {
      if (calc_ == kNoCell) return decline();
      calc_ = emit(StepCode::kAdd, outer.add_list[n], calc_);
    }
  }

  const Module1& m_;
  Plan plan_;
  bool declined_ = false;
  PlanCell calc_ = kNoCell;
  std::uint8_t count_ = 0;
  std::int16_t group_count_ = 0;
  Cells<PlanCell> value_{};
  Cells<std::int16_t> op_{};
  Cells<std::int16_t> first_{};
  Cells<std::int16_t> last_{};
  Cells<std::int16_t> func_{};
};

constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

// A function step's value: NaN outside the function's domain, where the walk shows a message.
// Kept out of the loop of steps, which stays small.
[[gnu::noinline]] double function_step_value(int code, double x) {
  if (!domain_error(code, x).empty()) return kNoValue;
  return function_value(code, x);
}

// Runs one step on its cells into its own, rounded as Calculation::store rounds it; false where the
// walk shows a message instead.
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
      value = function_step_value(step.function, left);
      break;
  }
  if (std::fabs(value) <= FLT_MAX) [[likely]] {
    cells[step.into] = static_cast<float>(value);
    return true;
  }
  // Beyond the floats: a message, unless the value rounds to the largest float.
  const float narrowed = narrow_to_float(value);
  cells[step.into] = narrowed;
  return std::isfinite(narrowed);
}

}  // namespace

std::optional<Plan> plan_evaluation(const Module1& m) {
  return Planner(m).plan();
}

float run_plan(const Plan& plan, PlanCells& cells) {
  cells[kZeroCell] = 0;
  for (const PlanStep& step : plan.steps) {
    if (!run_step(step, cells)) return kNoValue;
  }
  return cells[plan.result];
}

Plan specialise_plan(const Plan& plan, std::span<const std::uint8_t> varying, PlanCells& cells) {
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
      if (run_step(step, cells)) continue;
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
