#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zarukusu {

// Terms and groups are numbered from 1; cell 0 of every array stays 0.
inline constexpr int kCells = 21;
inline constexpr int kMaxTerms = 20;
inline constexpr int kMaxGroups = 20;
inline constexpr int kVarSlots = 13;

// Flags kept as 16-bit numbers: -1 true, 0 false.
inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

// Operator codes stored after each term.
enum OperatorCode : std::int16_t {
  kOpNone = 0,
  kOpMultiply = 1,
  kOpDivide = 2,
  kOpAdd = 3,
  kOpSubtract = 4,
  kOpPowerStart = 5,
  kOpPowerEnd = 6,
};

// Function codes of groups (8, the closing bracket, is never stored).
enum FunctionCode : std::int16_t {
  kFnSin = 1,
  kFnCos = 2,
  kFnTan = 3,
  kFnLog = 4,
  kFnLn = 5,
  kFnExp = 6,
  kFnBracket = 7,
  kFnClose = 8,
  kFnSqrt = 9,
  kFnAsin = 10,
  kFnAcos = 11,
  kFnAtan = 12,
  kFnSinh = 13,
  kFnCosh = 14,
  kFnTanh = 15,
};

template <typename T>
using Cells = std::array<T, kCells>;

// One side of an equation, or a variable's stored expression: terms 1 … term_count, each with
// its value, the operator after it and its variable link, and groups 1 … group_count. Cells past
// the counts mean nothing. The value type is a parameter so that the engine's planner can walk a
// side whose values are the cells of its steps; the record holds doubles, which in the float
// mode are always floats (every store rounds to 32 bits first).
template <typename Value>
struct BasicSide {
  std::uint8_t term_count = 0;
  Cells<Value> term_value{};
  Cells<std::int16_t> term_op{};
  Cells<std::int16_t> term_var{};  // 0: typed number; v + 1: variable slot v
  std::int16_t group_count = 0;
  Cells<std::int16_t> group_func{};
  Cells<std::int16_t> group_first{};
  Cells<std::int16_t> group_last{};

  bool operator==(const BasicSide&) const = default;
};
using Side = BasicSide<double>;

// Copies the terms 1 … term_count and groups 1 … group_count of `from` and its counts; the cells
// past them keep what they held. No cell past the arrays is read, whatever the counts say.
template <typename Value>
void copy_side(const BasicSide<Value>& from, BasicSide<Value>& to) {
  const int terms = from.term_count < kMaxTerms ? from.term_count : kMaxTerms;
  for (int i = 1; i <= terms; ++i) {
    to.term_value[i] = from.term_value[i];
    to.term_op[i] = from.term_op[i];
    to.term_var[i] = from.term_var[i];
  }
  const int groups = from.group_count < 0            ? 0
                     : from.group_count < kMaxGroups ? from.group_count
                                                     : kMaxGroups;
  for (int k = 1; k <= groups; ++k) {
    to.group_func[k] = from.group_func[k];
    to.group_first[k] = from.group_first[k];
    to.group_last[k] = from.group_last[k];
  }
  to.term_count = from.term_count;
  to.group_count = from.group_count;
}

// The one record of state that the windows and the engine share.
struct Module1 {
  // Assembly buffer: the side the assembly window is building.
  Side buffer;

  // Working copy: the engine's scratch.
  Side work;

  // Engine registers.
  double calc_result = 0;
  std::uint8_t unknown_term = 0;
  double solve_value = 0;
  // -1 when the last evaluation or solve stopped at a value that is not a finite number
  // (beyond the range of the mode's numbers, or undefined). calc_result / solve_value then hold a
  // NaN.
  std::int16_t calc_failed = kFalse;
  // -1 when the last solve declined the shape of the side: the inversion cannot isolate the
  // unknown there. solve_value is then left as the caller set it.
  std::int16_t solve_refused = kFalse;

  // The committed sides of the equation.
  Side left;
  Side right;

  // Fraction records of the right side: display-cell numbers, the list ends at the first
  // record whose frac_num_first is 0.
  Cells<std::int16_t> frac_num_first{};  // cell index + 1
  Cells<std::int16_t> frac_num_last{};   // cell index + 1
  Cells<std::int16_t> frac_den_first{};  // cell index
  Cells<std::int16_t> frac_den_last{};   // cell index

  // Variable table.
  std::int16_t var_count = 0;
  std::int16_t edit_var_index = 0;
  Cells<double> var_value{};
  Cells<std::string> var_detail{};
  std::array<std::int16_t, kVarSlots> var_is_expr{};
  // The stored expression of each slot; a term count of 0: none.
  std::array<Side, kVarSlots> var_expr{};

  // Mode flag: the left side is fixed to the placeholder while true.
  std::int16_t left_fixed = kFalse;

  // Mode flag: every value is a 64-bit double while true; otherwise every value stored anywhere
  // in the record is rounded to a 32-bit float first, as the program has always computed.
  std::int16_t precise = kFalse;
};

}  // namespace zarukusu
