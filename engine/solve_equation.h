#pragma once

// The computations of the calculation window as engine operations with a result: solving the
// equation for one variable, evaluating a side, and bringing the values that depend on a
// variable up to date after it changed. Each shows its messages on the way, as the procedures it
// calls do, and also returns them, with what happened, as values.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "engine/module1.h"

namespace zarukusu {

struct ShownMessage {
  std::string title;
  std::string text;
  bool operator==(const ShownMessage&) const = default;
};

// A computation during which the engine showed an error (a division by zero, a value outside a
// function's domain, ...) has no result: the engine went on around the step, and the number it
// reached is not the value asked for.
enum class EvaluationStatus {
  kValue,    // value is the side's value; no message was shown
  kError,    // an error was shown on the way: no result (value is what the engine reached)
  kNoValue,  // the evaluation reached no finite number
  kBroken,   // the side's record holds an index out of range
};

struct EvaluationResult {
  EvaluationStatus status = EvaluationStatus::kValue;
  double value = 0;
  std::vector<ShownMessage> messages;

  // A number to show as the side's value.
  bool has_value() const;
};

// The value of `side`, also left in calc_result (a NaN when there is none).
EvaluationResult evaluate_side(Module1& m, const Side& side, Messages& messages);

enum class SolveStatus {
  kSolved,         // value is the unknown's value; no message was shown
  kNoSolution,     // no real value of the unknown fits the equation
  kUnknownAbsent,  // no term of either side is the unknown: nothing was computed
  kRefused,        // the inversion refused a value (its message says which): no result; value is
                   // the value reached before it
  kError,          // an error was shown on the way: no result (value is what the engine reached)
  kNoValue,        // a side, or the solve, reached no finite number
  kBroken,         // a side's record holds an index out of range
};

struct SolveResult {
  SolveStatus status = SolveStatus::kUnknownAbsent;
  double value = std::numeric_limits<double>::quiet_NaN();  // a number only when has_value()
  // Every root found when solved: the answer first, then the other roots the search confirmed,
  // by increasing magnitude, the positive one first on a tie.
  std::vector<double> roots;
  bool more_roots = false;  // the search left places further out unsearched
  bool precise = false;     // solved in the double-precision mode: the roots are shown so
  std::vector<ShownMessage> messages;

  // A number to show as the answer.
  bool has_value() const;
};

// Solves the equation left = right of the record for variable slot `unknown`. The unknown's term
// is the last one linked to it, on the right side before the left. With the unknown in that one
// term only, and a shape the inversion can undo, the other side is evaluated and the inversion
// solves, and the search, its messages held back, lists the other roots; otherwise every side
// without the unknown must have a value, and the search finds the roots. Registers as a solve
// leaves them: solve_value holds the answer (kept as it was when there is no solution); the
// assembly buffer is not touched.
SolveResult solve_equation(Module1& m, int unknown, Messages& messages);

// Gives the new value of variable slot `changed` (already in var_value) to the dependent
// variables' stored expressions, evaluates each dependent variable once, in slot order, and
// gives every new value to the terms of the equation linked to it; then gives the changed
// variable's value to its own terms of the equation. A dependent variable whose expression has no
// value, or showed an error, takes a NaN.
void recompute_dependent_variables(Module1& m, int changed, Messages& messages);

// Gives `value` to every term of the left and right sides linked to variable slot `var`.
void store_linked_value(Module1& m, int var, double value);

}  // namespace zarukusu
