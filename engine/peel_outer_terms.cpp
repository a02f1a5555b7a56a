#include "engine/calculation.h"
#include "engine/engine.h"
#include "engine/power_structure.h"

namespace zarukusu {
namespace detail {
namespace {

bool is_sum(int code) {
  return code == kOpAdd || code == kOpSubtract;
}

// The nearest + or - left of term a, down to operator c, skipping those inside exponents.
int find_left_sum(const Cells<std::int16_t>& op, int a, int c) {
  int depth = 0;
  for (int p = a - 1; p >= c; --p) {
    if (op[p] == kOpPowerEnd) {
      ++depth;
    } else if (op[p] == kOpPowerStart) {
      if (depth > 0) --depth;
    } else if (depth == 0 && is_sum(op[p])) {
      return p;
    }
  }
  return 0;
}

// The nearest + or - right of term b, up to the operator before the region's last term (the
// one after it may be stale), skipping those inside exponents.
int find_right_sum(const Cells<std::int16_t>& op, int b, int w) {
  int depth = 0;
  for (int q = b; q < w; ++q) {
    if (op[q] == kOpPowerStart) {
      ++depth;
    } else if (op[q] == kOpPowerEnd) {
      if (depth > 0) --depth;
    } else if (depth == 0 && is_sum(op[q])) {
      return q;
    }
  }
  return 0;
}

}  // namespace

void Calculation::peel(int a, int b, int c) {
  if (stopped()) return;
  const int w = m.work.term_count;
  if (c < 1 || a < c || b < a || w < b || w > kMaxTerms) return broken();

  auto& value = m.work.term_value;
  const auto& op = m.work.term_op;
  const PowerStructure powers = match_powers(op, c, w);

  // Left sum: what is added or subtracted before the unit moves to the other side.
  bool negate = false;
  int left_chain_start = c;
  if (a - 1 >= c) {
    if (const int p = find_left_sum(op, a, c)) {
      m.calc_result = value[p];
      reduce(c, p);
      if (!store(m.solve_value, double{m.solve_value} - m.calc_result)) return;
      left_chain_start = p + 1;
      negate = op[p] == kOpSubtract;
    }
  }

  // Right sum: everything after the first + or - beyond the unit, with the sign it is written
  // with. Reducing "0 ± rest" keeps a minus in front of several summands (X - 3 - 4) and
  // gives the very value of "rest" after a plus.
  int right_chain_end = w;
  if (b < w) {
    if (const int q = find_right_sum(op, b, w)) {
      const double kept = value[q];
      value[q] = 0;
      m.calc_result = 0;
      reduce(q, w);
      value[q] = kept;
      if (stopped()) return;
      if (!store(m.solve_value, double{m.solve_value} - m.calc_result)) return;
      right_chain_end = q;
    }
  }

  // Right factor: the multiplications and divisions after the unit.
  if (b < w && (op[b] == kOpMultiply || op[b] == kOpDivide)) {
    const int first_factor_end = factor_end(op, powers, b + 1, right_chain_end);
    if (op[b] == kOpMultiply || first_factor_end >= right_chain_end) {
      m.calc_result = value[b + 1];
      reduce(b + 1, right_chain_end);
      if (stopped()) return;
      if (op[b] == kOpMultiply) {
        if (m.calc_result == 0) return refuse(kTextDivideByZero);
        if (!store(m.solve_value, double{m.solve_value} / m.calc_result)) return;
      } else {
        if (!store(m.solve_value, double{m.solve_value} * m.calc_result)) return;
      }
    } else {
      // unit ÷ f × g ÷ h …: the first factor divides, the factors after it act on the unit as
      // written, so undo them first ("1 × g ÷ h …") and then the division.
      m.calc_result = value[b + 1];
      reduce(b + 1, first_factor_end);
      if (stopped()) return;
      const double divisor = m.calc_result;
      value[first_factor_end] = 1;
      m.calc_result = 1;
      reduce(first_factor_end, right_chain_end);
      if (stopped()) return;
      if (m.calc_result == 0) return refuse(kTextDivideByZero);
      if (!store(m.solve_value, double{m.solve_value} / m.calc_result)) return;
      if (!store(m.solve_value, double{m.solve_value} * divisor)) return;
    }
  }

  // Left factor: the multiplications and divisions before the unit.
  if (a - 1 >= c && (op[a - 1] == kOpMultiply || op[a - 1] == kOpDivide)) {
    m.calc_result = value[left_chain_start];
    reduce(left_chain_start, a - 1);
    if (stopped()) return;
    if (op[a - 1] == kOpMultiply) {
      if (m.calc_result == 0) return refuse(kTextDivideByZero);
      if (!store(m.solve_value, double{m.solve_value} / m.calc_result)) return;
    } else {
      // The unit is a divisor.
      if (m.solve_value == 0) return refuse(kTextDivideByZero);
      if (!store(m.solve_value, double{m.calc_result} / m.solve_value)) return;
    }
  }

  if (negate) m.solve_value = -m.solve_value;
}

}  // namespace detail

void peel_outer_terms(Module1& m, Messages& messages, std::uint8_t a, std::uint8_t b,
                      std::uint8_t c) {
  detail::Calculation calculation(m, messages);
  calculation.peel(a, b, c);
  calculation.finish_solve();
}

}  // namespace zarukusu
