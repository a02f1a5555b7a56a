// The engine's calls beside a straight-line double computation of the same value (the floor).
// Every benchmark checks its result and writes it to a volatile sink, so that no loop can be
// optimised away.

#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>

#include "bench/bench_check.h"
#include "engine/engine.h"
#include "engine/search_solver.h"
#include "tests/engine/side_builder.h"

namespace {

using namespace zarukusu;

class SilentMessages : public Messages {
 public:
  void show(std::string_view, std::string_view) override { ++count; }
  int count = 0;
};

volatile float sink;
volatile double sink_double;

using bench::check;

void set_term(Module1& m, int i, float value, std::int16_t op) {
  m.term_value[i] = value;
  m.term_op[i] = op;
}

// 1 + 2 × 3 − 4 ÷ 5 + 6 × 7 − 8 + 9 ÷ 10 × 11 + 12 − 13 × 14 + 15 ÷ 16 − 17 + 18 × 19 + 20
Module1 flat_side() {
  Module1 m;
  const std::int16_t ops[] = {
      0,           kOpAdd,    kOpMultiply, kOpSubtract, kOpDivide,   kOpAdd,      kOpMultiply,
      kOpSubtract, kOpAdd,    kOpDivide,   kOpMultiply, kOpAdd,      kOpSubtract, kOpMultiply,
      kOpAdd,      kOpDivide, kOpSubtract, kOpAdd,      kOpMultiply, kOpAdd,      kOpNone};
  for (int i = 1; i <= 20; ++i) set_term(m, i, static_cast<float>(i), ops[i]);
  m.term_count = 20;
  return m;
}

double flat_floor(const double* v) {
  return v[1] + v[2] * v[3] - v[4] / v[5] + v[6] * v[7] - v[8] + v[9] / v[10] * v[11] + v[12] -
         v[13] * v[14] + v[15] / v[16] - v[17] + v[18] * v[19] + v[20];
}

// sin( ( 1 + ( 2 × ( 3 + ( 4 ÷ ( 5 − ( 6 × 0.5 ) ) ) ) ) ) ) + 2 ^( 3 )^
Module1 nested_side() {
  Module1 m;
  set_term(m, 1, 1, kOpAdd);
  set_term(m, 2, 2, kOpMultiply);
  set_term(m, 3, 3, kOpAdd);
  set_term(m, 4, 4, kOpDivide);
  set_term(m, 5, 5, kOpSubtract);
  set_term(m, 6, 6, kOpMultiply);
  set_term(m, 7, 0.5f, kOpAdd);
  set_term(m, 8, 2, kOpPowerStart);
  set_term(m, 9, 3, kOpPowerEnd);
  set_term(m, 10, 0, kOpNone);
  m.term_count = 10;
  const std::int16_t first[] = {0, 6, 5, 4, 3, 2, 1};
  const std::int16_t func[] = {0,          kFnBracket, kFnBracket, kFnBracket,
                               kFnBracket, kFnBracket, kFnSin};
  for (int k = 1; k <= 6; ++k) {
    m.group_first[k] = first[k];
    m.group_last[k] = 7;
    m.group_func[k] = func[k];
  }
  m.group_count = 6;
  return m;
}

double nested_floor(const double* v) {
  constexpr double k = 3.141593 / 180.0;
  return std::sin((v[1] + (v[2] * (v[3] + (v[4] / (v[5] - (v[6] * v[7])))))) * k) +
         std::pow(v[8], v[9]);
}

// 2 × sin( 3 × ( ( X + 4 ) ÷ 5 ) ) + 1 = 2: the unknown inside three nested groups.
Module1 solve_side() {
  Module1 m;
  set_term(m, 1, 2, kOpMultiply);
  set_term(m, 2, 3, kOpMultiply);
  set_term(m, 3, 0, kOpAdd);
  set_term(m, 4, 4, kOpDivide);
  set_term(m, 5, 5, kOpAdd);
  set_term(m, 6, 1, kOpNone);
  m.term_count = 6;
  m.group_first[1] = 3, m.group_last[1] = 4, m.group_func[1] = kFnBracket;
  m.group_first[2] = 3, m.group_last[2] = 5, m.group_func[2] = kFnBracket;
  m.group_first[3] = 2, m.group_last[3] = 5, m.group_func[3] = kFnSin;
  m.group_count = 3;
  m.unknown_term = 3;
  return m;
}

double solve_floor(const double* v) {
  constexpr double k = 3.141593 / 180.0;
  const double s = (v[0] - v[6]) / v[1];
  const double angle = std::atan(s / std::sqrt(1 - s * s)) / k;
  return angle / v[2] * v[5] - v[4];
}

void load_inputs(double* v, const Module1& m, double other) {
  v[0] = other;
  for (int i = 1; i <= 20; ++i) v[i] = m.term_value[i];
  benchmark::DoNotOptimize(v);
}

void BM_EvaluateFlat(benchmark::State& state) {
  Module1 m = flat_side();
  SilentMessages messages;
  for (auto _ : state) {
    evaluate_expression(m, messages);
    sink = m.calc_result;
  }
  check(std::fabs(m.calc_result - 226.0375f) < 1e-2 && messages.count == 0, "flat side");
}

void BM_FloorFlat(benchmark::State& state) {
  double v[21];
  load_inputs(v, flat_side(), 0);
  double r = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v);
    r = flat_floor(v);
    sink_double = r;
  }
  check(std::fabs(r - 226.0375) < 1e-9, "flat floor");
}

void BM_EvaluateNested(benchmark::State& state) {
  Module1 m = nested_side();
  SilentMessages messages;
  for (auto _ : state) {
    evaluate_expression(m, messages);
    sink = m.calc_result;
  }
  double v[21];
  load_inputs(v, m, 0);
  check(std::fabs(m.calc_result - nested_floor(v)) < 1e-5 && messages.count == 0, "nested side");
}

void BM_FloorNested(benchmark::State& state) {
  double v[21];
  load_inputs(v, nested_side(), 0);
  double r = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v);
    r = nested_floor(v);
    sink_double = r;
  }
  check(r > 8 && r < 9, "nested floor");
}

void BM_SolveNested(benchmark::State& state) {
  Module1 m = solve_side();
  SilentMessages messages;
  for (auto _ : state) {
    m.solve_value = 2;
    solve_for_unknown(m, messages);
    sink = m.solve_value;
  }
  double v[21];
  load_inputs(v, m, 2);
  check(std::fabs(m.solve_value - solve_floor(v)) < 1e-4 && messages.count == 0, "solve");
}

void BM_FloorSolve(benchmark::State& state) {
  double v[21];
  load_inputs(v, solve_side(), 2);
  double r = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v);
    r = solve_floor(v);
    sink_double = r;
  }
  check(std::fabs(r - 46.0) < 1e-3, "solve floor");
}

// The search solver on the equations the inversion cannot undo, written as the keypad builds
// them; NaN marks the equation without a real solution, solved to its "no solution".
void BM_SearchSolve(benchmark::State& state, const char* left, const char* right, double root) {
  Module1 m;
  testing::load_equation(m, left, right);
  SilentMessages messages;
  SearchSolution solution;
  for (auto _ : state) {
    solution = solve_by_search(m, messages, 0);
    sink = solution.value;
  }
  if (std::isnan(root)) {
    check(!solution.found, "search solve without a solution");
  } else {
    check(solution.found && std::fabs(solution.value - root) < 1e-4 * std::fabs(root) + 1e-6,
          "search solve");
  }
}

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

BENCHMARK_CAPTURE(BM_SearchSolve, sum_with_square, "X + X ^( 2 )^", "6", 2.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchSolve, both_sides, "X", "3 * X + 1", -0.5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchSolve, sine_in_exponent, "2 ^( sin( X ) )^", "1.5", 35.800341)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchSolve, log_times_unknown, "log( X + 1 ) * X", "3", -0.99900684)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchSolve, square, "X * X", "2", 1.4142135)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchSolve, two_roots, "X + 1 / X", "2.5", 0.5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchSolve, cosine_fixed_point, "cos( X )", "X", 0.99985)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchSolve, exp_plus_unknown, "exp( X ) + X", "0", -0.5671433)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchSolve, no_real_solution, "X * X + 1", "0", kNone)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_EvaluateFlat);
BENCHMARK(BM_FloorFlat);
BENCHMARK(BM_EvaluateNested);
BENCHMARK(BM_FloorNested);
BENCHMARK(BM_SolveNested);
BENCHMARK(BM_FloorSolve);

}  // namespace

BENCHMARK_MAIN();
