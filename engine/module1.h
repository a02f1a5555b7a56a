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

// The one record of state that the windows and the engine share.
struct Module1 {
  // Assembly buffer: the side being built, or whatever is about to be evaluated.
  std::uint8_t term_count = 0;
  Cells<float> term_value{};
  Cells<std::int16_t> term_op{};
  Cells<std::int16_t> term_var{};  // 0: typed number; v + 1: variable slot v
  std::int16_t group_count = 0;
  Cells<std::int16_t> group_func{};
  Cells<std::int16_t> group_first{};
  Cells<std::int16_t> group_last{};

  // Working copy: the engine's scratch.
  std::uint8_t work_count = 0;
  Cells<float> work_value{};
  Cells<std::int16_t> work_op{};
  Cells<std::int16_t> work_group_func{};
  Cells<std::int16_t> work_group_first{};
  Cells<std::int16_t> work_group_last{};

  // Engine registers.
  float calc_result = 0;
  std::uint8_t unknown_term = 0;
  float solve_value = 0;
  // -1 when the last evaluation or solve stopped at a value that is not a finite number
  // (beyond the float range, or undefined). calc_result / solve_value then hold a NaN.
  std::int16_t calc_failed = kFalse;
  // -1 when the last solve declined the shape of the side: the inversion cannot isolate the
  // unknown there. solve_value is then left as the caller set it.
  std::int16_t solve_refused = kFalse;

  // Side snapshots.
  std::uint8_t left_count = 0;
  Cells<float> left_value{};
  Cells<std::int16_t> left_op{};
  Cells<std::int16_t> left_var{};
  std::int16_t left_group_count = 0;
  Cells<std::int16_t> left_group_func{};
  Cells<std::int16_t> left_group_first{};
  Cells<std::int16_t> left_group_last{};

  std::uint8_t right_count = 0;
  Cells<float> right_value{};
  Cells<std::int16_t> right_op{};
  Cells<std::int16_t> right_var{};
  std::int16_t right_group_count = 0;
  Cells<std::int16_t> right_group_func{};
  Cells<std::int16_t> right_group_first{};
  Cells<std::int16_t> right_group_last{};

  // Fraction records of the right side: display-cell numbers, the list ends at the first
  // record whose frac_num_first is 0.
  Cells<std::int16_t> frac_num_first{};  // cell index + 1
  Cells<std::int16_t> frac_num_last{};   // cell index + 1
  Cells<std::int16_t> frac_den_first{};  // cell index
  Cells<std::int16_t> frac_den_last{};   // cell index

  // Variable table.
  std::int16_t var_count = 0;
  std::int16_t edit_var_index = 0;
  Cells<float> var_value{};
  Cells<std::string> var_detail{};
  std::array<std::int16_t, kVarSlots> var_is_expr{};
  std::array<std::uint8_t, kVarSlots> var_term_count{};
  std::array<Cells<float>, kVarSlots> var_term_value{};
  std::array<Cells<std::int16_t>, kVarSlots> var_term_op{};
  std::array<Cells<std::int16_t>, kVarSlots> var_term_var{};
  std::array<std::int16_t, kVarSlots> var_group_count{};
  std::array<Cells<std::int16_t>, kVarSlots> var_group_func{};
  std::array<Cells<std::int16_t>, kVarSlots> var_group_first{};
  std::array<Cells<std::int16_t>, kVarSlots> var_group_last{};

  // Mode flag: the left side is fixed to the placeholder while true.
  std::int16_t left_fixed = kFalse;
};

}  // namespace zarukusu
