#include <array>
#include <cmath>
#include <limits>

#include "engine/calculation.h"
#include "engine/engine.h"

namespace zarukusu {
namespace detail {
namespace {

// What waits at one level of power nesting: level 0 is the range itself, each power whose
// exponent has several terms opens the next level until its power end.
struct PowerLevel {
  float base;             // base of the power this level is the exponent of
  int pending_operation;  // 2: a multiplication, 1: a division waiting for the next power
  float pending_left;
  bool pending_negation;                  // the next power is to be negated (a minus before it)
  std::array<float, kMaxTerms> add_list;  // left operands of + and - set aside
  int add_count;

  // Levels are opened often and mostly hold nothing: only the counters are cleared.
  void open(float power_base) {
    base = power_base;
    pending_operation = 0;
    pending_left = 0;
    pending_negation = false;
    add_count = 0;
  }

  void set_aside(float value) {
    if (add_count < kMaxTerms) add_list[add_count++] = value;
  }
};

constexpr int kPendingDivide = 1;
constexpr int kPendingMultiply = 2;

}  // namespace

void Calculation::reduce(int first, int last) {
  if (stopped()) return;
  if (last > first && (first < 1 || last > kMaxTerms)) return broken();

  auto& value = m.work_value;
  const auto& op = m.work_op;
  std::array<PowerLevel, kMaxTerms + 1> levels;
  int depth = 0;
  PowerLevel* level = &levels[0];  // levels[depth]
  level->open(0);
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
          if (!store(m.calc_result, double{value[i]} * value[i + 1])) return;
          value[i + 1] = m.calc_result;
        }
        break;
      case kOpDivide:
        if (next == kOpPowerStart) {
          level->pending_operation = kPendingDivide;
          level->pending_left = value[i];
        } else if (value[i + 1] == 0) {
          warn(kTextDivideByZero);
        } else {
          if (!store(m.calc_result, double{value[i]} / value[i + 1])) return;
          value[i + 1] = m.calc_result;
        }
        break;
      case kOpAdd:
        if (next == kOpMultiply || next == kOpDivide || next == kOpPowerStart) {
          level->set_aside(value[i]);
        } else {
          if (!store(m.calc_result, double{value[i]} + value[i + 1])) return;
          value[i + 1] = m.calc_result;
        }
        break;
      case kOpSubtract:
        if (next == kOpMultiply || next == kOpDivide) {
          // The sign travels in the first factor of the product that follows.
          level->set_aside(value[i]);
          value[i + 1] = -value[i + 1];
        } else if (next == kOpPowerStart) {
          level->set_aside(value[i]);
          level->pending_negation = true;
        } else {
          if (!store(m.calc_result, double{value[i]} - value[i + 1])) return;
          value[i + 1] = m.calc_result;
        }
        break;
      case kOpPowerStart:
        if (next == kOpPowerEnd) {
          // A one-term exponent: computed here, its power end only passes the value on.
          if (!store(m.calc_result, power(value[i], value[i + 1]))) return;
          value[i + 1] = m.calc_result;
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
            if (!store(value[i], double{value[i]} + level->add_list[n])) return;
          }
          if (!store(m.calc_result, power(level->base, value[i]))) return;
          value[i + 1] = m.calc_result;
          level = &levels[--depth];
        } else {
          value[i + 1] = value[i];
        }
        // A power that is itself the base of the next power: what waits for it waits for that
        // power instead.
        if (next == kOpPowerStart) break;
        PowerLevel& outer = *level;
        if (outer.pending_operation == kPendingDivide) {
          if (value[i + 1] == 0) {
            warn(kTextDivideByZero);
          } else {
            if (!store(m.calc_result, double{outer.pending_left} / value[i + 1])) return;
            value[i + 1] = m.calc_result;
            outer.pending_operation = 0;
          }
        } else if (outer.pending_operation == kPendingMultiply) {
          const double product = closes_bracket ? double{outer.pending_left} * value[i + 1]
                                                : double{value[i + 1]} * outer.pending_left;
          if (!store(m.calc_result, product)) return;
          value[i + 1] = m.calc_result;
          outer.pending_operation = 0;
        }
        if (outer.pending_negation) {
          m.calc_result = -value[i + 1];
          value[i + 1] = m.calc_result;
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
    if (!store(m.calc_result, double{outer.add_list[n]} + m.calc_result)) return;
  }
}

}  // namespace detail

void reduce_terms(Module1& m, Messages& messages, std::int16_t first, std::int16_t last) {
  detail::Calculation calculation(m, messages);
  calculation.reduce(first, last);
  calculation.finish_evaluation();
}

}  // namespace zarukusu
