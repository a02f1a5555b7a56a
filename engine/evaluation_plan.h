#pragma once

// The steps an evaluation takes, planned once per shape of a side and then run on any values.
//
// Which operations an evaluation performs, on which values and in which order, depends only on
// the side's operators and groups, never on its values, for as long as no step shows a message:
// only a division by zero, an argument outside a function's domain or a result beyond the float
// range change the course (the walk goes on around them, or stops). So an evaluation can be
// planned from the shape alone and run as a straight list of steps, each rounded as the walk
// rounds it in the mode (to a float, or not at all in the double-precision mode): the planner is
// the walk itself (side_walk.h), recording its steps. A step that would show a message ends the run
// without a value; the caller then walks the side, which shows the messages and goes on as it
// always has. The engine tests check plan against walk, result for result.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/module1.h"

namespace zarukusu::detail {

// Cells the steps read and write: cell 0 holds 0, cells 1 to 20 the side's terms, and each step
// writes the next cell from kFirstStepCell on.
using PlanCell = std::uint16_t;
inline constexpr PlanCell kZeroCell = 0;
inline constexpr PlanCell kFirstStepCell = kCells;
inline constexpr int kMaxPlanSteps = 256;

enum class StepCode : std::uint8_t {
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,  // no value when the divisor is 0
  kPower,
  kNegate,    // of left; exact, not checked
  kFunction,  // the group function `function` of left; no value outside its domain
};

struct PlanStep {
  StepCode code;
  std::int16_t function;  // a group's function code, as recorded
  PlanCell left;
  PlanCell right;
  PlanCell into;  // the cell the step writes
};

struct Plan {
  std::vector<PlanStep> steps;
  PlanCell result = kZeroCell;
};

// The plan of an evaluation of `side`; none for a side the walk refuses as broken, or one whose
// value would depend on what calc_result held before (a power left open in a group).
std::optional<Plan> plan_evaluation(const Side& side);

// The cells a plan runs on: cells 1 to 20 hold the terms, the steps write from kFirstStepCell on.
using PlanCells = std::array<double, kFirstStepCell + kMaxPlanSteps>;

// Runs a plan on the terms in cells 1 to 20: the value the walk reaches. A NaN where a step would
// show a message; the value is then for the walk to find. (A value that is not finite without
// one, from a term that is not, makes the walk show a message at its end: the same to a caller.)
double run_plan(const Plan& plan, PlanCells& cells, bool precise = false);

// The plan for runs in which only the terms `varying` change, all to one value, and the other
// terms keep the values they hold in `cells`: the steps on unchanging values alone are run here,
// once, into `cells`; a step that repeats an earlier one is left to it; and every varying term is
// read from cell varying[0]. Run on `cells` with that cell set, it gives what `plan` gives with
// all the varying terms set to that value, bit for bit, and a NaN where `plan` gives one.
Plan specialise_plan(const Plan& plan, std::span<const std::uint8_t> varying, PlanCells& cells,
                     bool precise = false);

}  // namespace zarukusu::detail
