#include <array>
#include <cmath>

#include "engine/calculation.h"
#include "engine/engine.h"
#include "engine/power_structure.h"

namespace zarukusu {
namespace detail {
namespace {

bool is_odd_integer(double x) {
  return std::fmod(std::fabs(x), 2.0) == 1.0;
}

}  // namespace

void Calculation::solve(const Side& side) {
  if (!side_in_bounds(side) || m.unknown_term < 1 || m.unknown_term > side.term_count) {
    return broken();
  }
  if (!inversion_can_solve(side, m.unknown_term)) {
    refuse(kTextShapeNotSolvable);
    m.solve_refused = kTrue;
    return;
  }
  load(side);
  int u = m.unknown_term;
  int region_start = 1;
  auto& value = m.work.term_value;
  const auto& op = m.work.term_op;

  // Every group without the unknown becomes its value first, inner groups before the groups
  // around them, exactly as an evaluation does.
  std::array<bool, kCells> around_unknown{};
  for (int k = 1; k <= m.work.group_count; ++k) {
    const int first = m.work.group_first[k];
    const int last = m.work.group_last[k];
    around_unknown[k] = u >= first && u <= last;
    if (around_unknown[k]) continue;
    const int removed = apply_group(k);
    if (stopped()) return;
    if (removed > 0 && u > last) u -= removed;
  }

  // The groups around the unknown, from the outside in.
  for (int k = m.work.group_count; k >= 1; --k) {
    if (!around_unknown[k]) continue;
    const int first = m.work.group_first[k];
    const int last = m.work.group_last[k];
    peel(first, last, region_start);
    if (stopped()) return;
    const double s = m.solve_value;
    const bool exact = precise();
    switch (m.work.group_func[k]) {
      case kFnSin:
        if (s > 1 || s < -1) return refuse(kTextInvalidValue);
        if (!store(m.solve_value, exact ? asin_degrees(s) : arc_sine_degrees(s))) return;
        break;
      case kFnCos:
        if (s > 1 || s < -1) return refuse(kTextInvalidValue);
        if (!store(m.solve_value, exact ? acos_degrees(s) : arc_cosine_degrees(s))) return;
        break;
      case kFnTan:
        if (!store(m.solve_value, exact ? atan_degrees(s) : std::atan(s) / kDegree)) return;
        break;
      case kFnLog:
        if (!store(m.solve_value, std::pow(10.0, s))) return;
        break;
      case kFnLn:
        if (!store(m.solve_value, std::exp(s))) return;
        break;
      case kFnExp:
        if (s <= 0) return refuse(kTextLogNotPositive);
        if (!store(m.solve_value, std::log(s))) return;
        break;
      case kFnSqrt:
        // A square root is never negative: no real value of the unknown gives it.
        if (s < 0) return no_solution();
        if (!store(m.solve_value, s * s)) return;
        break;
      case kFnAsin:
        // In the double-precision mode an angle no inverse function reaches has no solution.
        if (exact && (s > 90 || s < -90)) return no_solution();
        if (!store(m.solve_value, exact ? sin_degrees(s) : std::sin(s * kDegree))) return;
        break;
      case kFnAcos:
        if (exact && (s > 180 || s < 0)) return no_solution();
        if (!store(m.solve_value, exact ? cos_degrees(s) : std::cos(s * kDegree))) return;
        break;
      case kFnAtan:
        if (exact && (s >= 90 || s <= -90)) return no_solution();
        if (!store(m.solve_value, exact ? tan_degrees(s) : std::tan(s * kDegree))) return;
        break;
      case kFnSinh:
        if (!store(m.solve_value, exact ? std::asinh(s) : std::log(s + std::sqrt(s * s + 1)))) {
          return;
        }
        break;
      case kFnCosh:
        if (s < 1) return refuse(kTextInvalidValue);
        if (!store(m.solve_value, exact ? std::acosh(s) : std::log(s + std::sqrt(s * s - 1)))) {
          return;
        }
        break;
      case kFnTanh:
        if (s >= 1 || s <= -1) return refuse(kTextInvalidValue);
        if (!store(m.solve_value, exact ? std::atanh(s) : std::log((s + 1) / (1 - s)) / 2)) return;
        break;
      default:  // a plain bracket
        break;
    }
    m.work.term_count = static_cast<std::uint8_t>(last);
    region_start = first;
  }

  // At most one power around the unknown remains.
  const int w = m.work.term_count;
  const PowerStructure powers = match_powers(op, region_start, w);
  if (powers.unmatched) return refuse(kTextInvalidValue);
  int exponent_base = 0;
  for (int base = region_start; base < u; ++base) {
    if (powers.end_of[base] >= u) exponent_base = base;
  }

  if (exponent_base != 0) {
    // The unknown inside an exponent: undo the power with a logarithm to its base.
    const int exponent_end = powers.end_of[exponent_base];
    peel(exponent_base, exponent_end + 1, region_start);
    if (stopped()) return;
    if (m.solve_value <= 0) return refuse(kTextBadExponentValue);
    const double base = value[exponent_base];
    if (base <= 0 || base == 1) return refuse(kTextInvalidValue);
    if (!store(m.solve_value, std::log(double{m.solve_value}) / std::log(base))) return;
    m.work.term_count = static_cast<std::uint8_t>(exponent_end);
    peel(u, u, exponent_base + 1);
    return;
  }

  if (u < w && op[u] == kOpPowerStart) {
    // The unknown as a base: undo the power with the root of its exponent.
    const int exponent_end = powers.end_of[u];
    peel(u, exponent_end + 1, region_start);
    if (stopped()) return;
    m.calc_result = value[u + 1];
    reduce(u + 1, exponent_end);
    if (stopped()) return;
    const double exponent = m.calc_result;
    const double s = m.solve_value;
    if (exponent == 0 || (s == 0 && exponent < 0)) return refuse(kTextInvalidValue);
    if (s < 0) {
      // Only an odd whole exponent has a root of a negative value.
      if (!is_odd_integer(exponent)) return refuse(kTextInvalidValue);
      store(m.solve_value, -std::pow(-s, 1 / exponent));
      return;
    }
    store(m.solve_value, std::pow(s, 1 / exponent));
    return;
  }

  peel(u, u, region_start);
}

}  // namespace detail

void solve_for_unknown(Module1& m, Messages& messages) {
  m.solve_refused = kFalse;
  detail::Calculation calculation(m, messages);
  calculation.solve(m.buffer);
  calculation.finish_solve();
}

}  // namespace zarukusu
