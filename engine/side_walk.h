#pragma once

// The walk over a side that evaluates it: groups first, inner before outer, each reduced and
// collapsed into one term, then the precedence pass over what is left. Written once for two
// kinds of value:
// - Calculation walks floats: each step computes, rounds to a float and may show a message;
// - the planner walks the cells of a plan: each step is recorded, to be run later on any values.
// The walk decides which step comes next from the side's operators and groups alone; what a step
// does is its Arithmetic's. So the planned steps are the walk's steps, by construction.
//
// Arithmetic (the class deriving from SideWalk<Arithmetic>) provides:
//   using Value;                          float, or a plan's cell
//   BasicSide<Value>& work();             the working copy the walk changes
//   Value& calc();                        the register that holds the value last computed
//   bool stopped() const;                 the run has ended (a failure, a refusal, a decline)
//   void broken();                        the side holds an index out of range: ends the run
//   void load(const Side&);               the side into the working copy
//   Value zero();                         the value of an empty side
//   bool has_value(Value);                false (and the run ends) for a register never set
//   bool add / subtract / multiply / power(Value left, Value right, Value& into);
//                                         false: the run has ended
//   StepOutcome divide(Value left, Value right, Value& into);
//   Value negate(Value);                  exact: never fails
//   StepOutcome function(int code, Value& x);   the group function `code` applied to x

#include <array>
#include <cstdint>

#include "engine/module1.h"

namespace zarukusu::detail {

enum class StepOutcome {
  kStored,   // the value was stored
  kSkipped,  // a message was shown and nothing stored: the walk goes on around the step
  kStopped,  // the run has ended
};

// The counts and group bounds of a side lie within the arrays and the side.
inline bool side_in_bounds(const Side& side) {
  if (side.term_count > kMaxTerms || side.group_count < 0 || side.group_count > kMaxGroups) {
    return false;
  }
  for (int k = 1; k <= side.group_count; ++k) {
    if (side.group_first[k] < 1 || side.group_first[k] > side.group_last[k] ||
        side.group_last[k] > side.term_count) {
      return false;
    }
  }
  return true;
}

template <typename Arithmetic>
class SideWalk {
 public:
  // The value of `side` into calc(); false when the run ended.
  bool evaluate(const Side& side) {
    Arithmetic& a = self();
    if (!side_in_bounds(side)) {
      a.broken();
      return false;
    }
    a.load(side);
    auto& work = a.work();
    if (work.term_count == 0) {
      // A side that was never committed is worth nothing.
      a.calc() = a.zero();
      return true;
    }
    int n = work.term_count;
    if (work.group_count > 0) {
      const int groups = work.group_count;
      for (int k = 1; k <= groups; ++k) {
        apply_group(k);
        if (a.stopped()) return false;
      }
      n = work.term_count;
    }
    a.calc() = work.term_value[1];
    reduce(1, n);
    return !a.stopped();
  }

  // Reduces group k of the working copy, applies its function and collapses it into its first
  // term. Returns the terms the collapse removed, or -1 when it did not collapse.
  int apply_group(int k) {
    Arithmetic& a = self();
    if (a.stopped()) return -1;
    auto& work = a.work();
    if (k < 1 || k > work.group_count || k > kMaxGroups) {
      a.broken();
      return -1;
    }
    const int first = work.group_first[k];
    const int last = work.group_last[k];
    if (first < 1 || first > last || last > kMaxTerms || work.term_count > kMaxTerms) {
      a.broken();
      return -1;
    }
    const int func = work.group_func[k];

    if (first < last) {
      reduce(first, last);
      if (a.stopped() || !a.has_value(a.calc())) return -1;
      work.term_value[first] = a.calc();
    }
    switch (a.function(func, work.term_value[first])) {
      case StepOutcome::kStopped:
        return -1;
      case StepOutcome::kSkipped:
        // The inverse sine and cosine leave the group as it stands; the others go on as if the
        // function were a plain bracket.
        if (func == kFnAsin || func == kFnAcos) return -1;
        break;
      case StepOutcome::kStored:
        break;
    }
    if (first == last) return 0;

    const int removed = last - first;
    if (work.term_count >= last && work.group_count > 0) {
      // A later group either encloses this one (only its end moves) or lies after it.
      for (int j = k + 1; j <= work.group_count && j <= kMaxGroups; ++j) {
        work.group_last[j] = static_cast<std::int16_t>(work.group_last[j] - removed);
        if (work.group_first[j] > last) {
          work.group_first[j] = static_cast<std::int16_t>(work.group_first[j] - removed);
        }
      }
    }
    if (work.term_count > last) {
      for (int j = last + 1; j <= work.term_count; ++j) {
        work.term_value[j - removed] = work.term_value[j];
        work.term_op[j - 1 - removed] = work.term_op[j - 1];
      }
      work.term_count = static_cast<std::uint8_t>(work.term_count - removed);
    } else {
      work.term_count = static_cast<std::uint8_t>(first);
    }
    return removed;
  }

  // The value of terms first … last of the working copy into calc(), with the usual precedence,
  // in one pass left to right; each partial result goes into the cell of its right operand. The
  // caller puts the first term into calc() beforehand: a range of one term leaves it as it is.
  void reduce(int first, int last) {
    Arithmetic& a = self();
    if (a.stopped()) return;
    if (last > first && (first < 1 || last > kMaxTerms)) return a.broken();

    auto& value = a.work().term_value;
    const auto& op = a.work().term_op;
    auto& calc = a.calc();
    std::array<PowerLevel, kMaxTerms + 1> levels;
    int depth = 0;
    PowerLevel* level = &levels[0];  // levels[depth]
    level->open(a.zero());
    int one_term_power_end = -1;  // term whose power end closes a power computed at its start

    for (int i = first; i < last; ++i) {
      // The operator after the next term, when that term is still in the range: an operator that
      // waits for it (a power start after a product, ...) has nothing to wait for at the end.
      const int next = i + 1 < last ? op[i + 1] : int{kOpNone};
      switch (op[i]) {
        case kOpMultiply:
          if (next == kOpPowerStart) {
            level->pending_operation = kPendingMultiply;
            level->pending_left = value[i];
          } else {
            if (!a.multiply(value[i], value[i + 1], calc)) return;
            value[i + 1] = calc;
          }
          break;
        case kOpDivide:
          if (next == kOpPowerStart) {
            level->pending_operation = kPendingDivide;
            level->pending_left = value[i];
          } else {
            const StepOutcome outcome = a.divide(value[i], value[i + 1], calc);
            if (outcome == StepOutcome::kStopped) return;
            if (outcome == StepOutcome::kStored) value[i + 1] = calc;
          }
          break;
        case kOpAdd:
          if (next == kOpMultiply || next == kOpDivide || next == kOpPowerStart) {
            level->set_aside(value[i]);
          } else {
            if (!a.add(value[i], value[i + 1], calc)) return;
            value[i + 1] = calc;
          }
          break;
        case kOpSubtract:
          if (next == kOpMultiply || next == kOpDivide) {
            // The sign travels in the first factor of the product that follows.
            level->set_aside(value[i]);
            value[i + 1] = a.negate(value[i + 1]);
          } else if (next == kOpPowerStart) {
            level->set_aside(value[i]);
            level->pending_negation = true;
          } else {
            if (!a.subtract(value[i], value[i + 1], calc)) return;
            value[i + 1] = calc;
          }
          break;
        case kOpPowerStart:
          if (next == kOpPowerEnd) {
            // A one-term exponent: computed here, its power end only passes the value on.
            if (!a.power(value[i], value[i + 1], calc)) return;
            value[i + 1] = calc;
            one_term_power_end = i + 1;
          } else if (depth < kMaxTerms) {
            level = &levels[++depth];
            level->open(value[i]);
          }
          break;
        case kOpPowerEnd: {
          // Term i ends the exponent, term i + 1 is the placeholder that takes the power.
          const bool closes_bracket = i != one_term_power_end && depth > 0;
          if (closes_bracket) {
            for (int n = 0; n < level->add_count; ++n) {
              if (!a.add(value[i], level->add_list[n], value[i])) return;
            }
            if (!a.power(level->base, value[i], calc)) return;
            value[i + 1] = calc;
            level = &levels[--depth];
          } else {
            value[i + 1] = value[i];
          }
          // A power that is itself the base of the next power: what waits for it waits for that
          // power instead.
          if (next == kOpPowerStart) break;
          PowerLevel& outer = *level;
          if (outer.pending_operation == kPendingDivide) {
            // A zero divisor shows a message and leaves the division waiting.
            const StepOutcome outcome = a.divide(outer.pending_left, value[i + 1], calc);
            if (outcome == StepOutcome::kStopped) return;
            if (outcome == StepOutcome::kStored) {
              value[i + 1] = calc;
              outer.pending_operation = 0;
            }
          } else if (outer.pending_operation == kPendingMultiply) {
            if (!a.multiply(outer.pending_left, value[i + 1], calc)) return;
            value[i + 1] = calc;
            outer.pending_operation = 0;
          }
          if (outer.pending_negation) {
            calc = a.negate(value[i + 1]);
            value[i + 1] = calc;
            outer.pending_negation = false;
          }
          break;
        }
        default:
          break;
      }
    }

    // The summands set aside outside any power, in the order they were set aside. Those of a
    // power left open at the end of the range have no power end to go to and count for nothing.
    const PowerLevel& outer = levels[0];
    for (int n = 0; n < outer.add_count; ++n) {
      if (!a.has_value(calc) || !a.add(outer.add_list[n], calc, calc)) return;
    }
  }

 private:
  Arithmetic& self() { return static_cast<Arithmetic&>(*this); }

  static constexpr int kPendingDivide = 1;
  static constexpr int kPendingMultiply = 2;

  // What waits at one level of power nesting: level 0 is the range itself, each power whose
  // exponent has several terms opens the next level until its power end.
  struct PowerLevel {
    using Value = typename Arithmetic::Value;
    Value base;             // base of the power this level is the exponent of
    int pending_operation;  // 2: a multiplication, 1: a division waiting for the next power
    Value pending_left;
    bool pending_negation;                  // the next power is to be negated (a minus before it)
    std::array<Value, kMaxTerms> add_list;  // left operands of + and - set aside
    int add_count;

    // Levels are opened often and mostly hold nothing: only the counters are cleared.
    void open(Value power_base) {
      base = power_base;
      pending_operation = 0;
      pending_left = Value{};
      pending_negation = false;
      add_count = 0;
    }

    void set_aside(Value value) {
      if (add_count < kMaxTerms) add_list[add_count++] = value;
    }
  };
};

}  // namespace zarukusu::detail
