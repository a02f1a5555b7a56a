// The engine's calls beside a straight-line double computation of the same value (the floor).
// Every case runs in both modes: its name alone in the float mode, with "/precise" after it in the
// double-precision mode (the floor then computes with the double mode's functions of degrees).
// Every case checks its result and writes it to a volatile sink, so that no loop can be
// optimised away.
//
// Besides the timed runs: `engine_bench --cases` lists the cases, and `engine_bench --count CASE N`
// makes one call of CASE and then N more inside counted_calls, without the timing loop, for
// tools/count-instructions.sh to count under callgrind.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/bench_check.h"
#include "engine/degree_functions.h"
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

constexpr double kDegree = 3.141593 / 180.0;

// The sine of an angle in degrees and the arc sine in degrees as each mode computes them.
template <bool Precise>
double sine(double degrees) {
  return Precise ? detail::sin_degrees(degrees) : std::sin(degrees * kDegree);
}

template <bool Precise>
double arc_sine(double s) {
  return Precise ? detail::asin_degrees(s) : std::atan(s / std::sqrt(1 - s * s)) / kDegree;
}

Module1 record(bool precise) {
  Module1 m;
  m.precise = precise ? kTrue : kFalse;
  return m;
}

void set_term(Module1& m, int i, float value, std::int16_t op) {
  m.buffer.term_value[i] = value;
  m.buffer.term_op[i] = op;
}

Module1 side(const char* text, bool precise) {
  Module1 m = record(precise);
  testing::load_side(m, text);
  return m;
}

// 1 + 2 × 3 − 4 ÷ 5 + 6 × 7 − 8 + 9 ÷ 10 × 11 + 12 − 13 × 14 + 15 ÷ 16 − 17 + 18 × 19 + 20
Module1 flat_side(bool precise) {
  Module1 m = record(precise);
  const std::int16_t ops[] = {
      0,           kOpAdd,    kOpMultiply, kOpSubtract, kOpDivide,   kOpAdd,      kOpMultiply,
      kOpSubtract, kOpAdd,    kOpDivide,   kOpMultiply, kOpAdd,      kOpSubtract, kOpMultiply,
      kOpAdd,      kOpDivide, kOpSubtract, kOpAdd,      kOpMultiply, kOpAdd,      kOpNone};
  for (int i = 1; i <= 20; ++i) set_term(m, i, static_cast<float>(i), ops[i]);
  m.buffer.term_count = 20;
  return m;
}

template <bool Precise>
double flat_floor(const double* v) {
  return v[1] + v[2] * v[3] - v[4] / v[5] + v[6] * v[7] - v[8] + v[9] / v[10] * v[11] + v[12] -
         v[13] * v[14] + v[15] / v[16] - v[17] + v[18] * v[19] + v[20];
}

// sin( ( 1 + ( 2 × ( 3 + ( 4 ÷ ( 5 − ( 6 × 0.5 ) ) ) ) ) ) ) + 2 ^( 3 )^
Module1 nested_side(bool precise) {
  Module1 m = record(precise);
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
  m.buffer.term_count = 10;
  const std::int16_t first[] = {0, 6, 5, 4, 3, 2, 1};
  const std::int16_t func[] = {0,          kFnBracket, kFnBracket, kFnBracket,
                               kFnBracket, kFnBracket, kFnSin};
  for (int k = 1; k <= 6; ++k) {
    m.buffer.group_first[k] = first[k];
    m.buffer.group_last[k] = 7;
    m.buffer.group_func[k] = func[k];
  }
  m.buffer.group_count = 6;
  return m;
}

template <bool Precise>
double nested_floor(const double* v) {
  return sine<Precise>(v[1] + (v[2] * (v[3] + (v[4] / (v[5] - (v[6] * v[7])))))) +
         std::pow(v[8], v[9]);
}

// The everyday mix: precedence, a function, a bracket as the base of a power.
constexpr const char* kMixedSide = "2 + 3 * 4 - sin( 30 ) * ( 1 + 2 ) ^( 2 )^ / 5";

template <bool Precise>
double mixed_floor(const double* v) {
  return v[1] + v[2] * v[3] - sine<Precise>(v[4]) * std::pow(v[5] + v[6], v[7]) / v[9];
}

// 2 × sin( 3 × ( ( X + 4 ) ÷ 5 ) ) + 1 = 2: the unknown inside three nested groups.
Module1 solve_side(bool precise) {
  Module1 m = record(precise);
  set_term(m, 1, 2, kOpMultiply);
  set_term(m, 2, 3, kOpMultiply);
  set_term(m, 3, 0, kOpAdd);
  set_term(m, 4, 4, kOpDivide);
  set_term(m, 5, 5, kOpAdd);
  set_term(m, 6, 1, kOpNone);
  m.buffer.term_count = 6;
  m.buffer.group_first[1] = 3, m.buffer.group_last[1] = 4, m.buffer.group_func[1] = kFnBracket;
  m.buffer.group_first[2] = 3, m.buffer.group_last[2] = 5, m.buffer.group_func[2] = kFnBracket;
  m.buffer.group_first[3] = 2, m.buffer.group_last[3] = 5, m.buffer.group_func[3] = kFnSin;
  m.buffer.group_count = 3;
  m.unknown_term = 3;
  return m;
}

template <bool Precise>
double solve_floor(const double* v) {
  const double s = (v[0] - v[6]) / v[1];
  const double angle = arc_sine<Precise>(s);
  return angle / v[2] * v[5] - v[4];
}

// X × 3 × 2 + 5 = 35: a sum and a chain of factors to undo.
constexpr const char* kChainSide = "X * 3 * 2 + 5";

template <bool Precise>
double chain_floor(const double* v) {
  return (v[0] - v[4]) / v[3] / v[2];
}

// One call of the engine on a side, or of a floor, ready to be repeated.

class EvaluateCall {
 public:
  EvaluateCall(Module1 m, double expected, double tolerance)
      : m_(std::move(m)), expected_(expected), tolerance_(tolerance) {}
  void call() {
    evaluate_expression(m_, messages_);
    sink = m_.calc_result;
  }
  void check_result() const {
    check(std::fabs(m_.calc_result - expected_) < tolerance_ && messages_.count == 0, "evaluate");
  }

 private:
  Module1 m_;
  SilentMessages messages_;
  double expected_;
  double tolerance_;
};

class SolveCall {
 public:
  SolveCall(Module1 m, float other_side, double expected, double tolerance)
      : m_(std::move(m)), other_side_(other_side), expected_(expected), tolerance_(tolerance) {}
  void call() {
    m_.solve_value = other_side_;
    solve_for_unknown(m_, messages_);
    sink = m_.solve_value;
  }
  void check_result() const {
    check(std::fabs(m_.solve_value - expected_) < tolerance_ && messages_.count == 0, "solve");
  }

 private:
  Module1 m_;
  SilentMessages messages_;
  float other_side_;
  double expected_;
  double tolerance_;
};

// The search solver on an equation written as the keypad builds it; a NaN root marks the
// equation without a real solution, solved to its "no solution".
class SearchCall {
 public:
  SearchCall(const char* left, const char* right, double root, bool precise) : root_(root) {
    m_.precise = precise ? kTrue : kFalse;
    testing::load_equation(m_, left, right);
  }
  void call() {
    solution_ = solve_by_search(m_, messages_, 0);
    sink = solution_.value;
  }
  void check_result() const {
    if (std::isnan(root_)) {
      check(!solution_.found, "search solve without a solution");
    } else {
      check(solution_.found && std::fabs(solution_.value - root_) < 1e-4 * std::fabs(root_) + 1e-6,
            "search solve");
    }
  }

 private:
  Module1 m_;
  SilentMessages messages_;
  SearchSolution solution_;
  double root_;
};

// A floor: the value of a case in straight-line double arithmetic, from its terms.
using Floor = double (*)(const double*);

// The floor of each mode.
struct FloorOfMode {
  Floor of_float;
  Floor of_precise;
  Floor operator()(bool precise) const { return precise ? of_precise : of_float; }
};

// The floor: the same value in straight-line double arithmetic, from the side's terms (v[0] is
// the other side of an equation).
class FloorCall {
 public:
  FloorCall(Floor floor, const Module1& m, double other_side, double expected, double tolerance)
      : floor_(floor), expected_(expected), tolerance_(tolerance) {
    v_[0] = other_side;
    for (int i = 1; i <= kMaxTerms; ++i) v_[i] = m.buffer.term_value[i];
  }
  void call() {
    benchmark::DoNotOptimize(v_);
    result_ = floor_(v_);
    sink_double = result_;
  }
  void check_result() const { check(std::fabs(result_ - expected_) < tolerance_, "floor"); }

 private:
  Floor floor_;
  double v_[kCells];
  double result_ = 0;
  double expected_;
  double tolerance_;
};

// The calls callgrind counts: tools/count-instructions.sh collects inside this function only.
template <typename Call>
[[gnu::noinline]] void counted_calls(Call& call, long calls) {
  for (long i = 0; i < calls; ++i) call.call();
}

struct Case {
  std::string name;
  benchmark::TimeUnit unit;
  std::function<void(benchmark::State&)> timed;
  std::function<void(long)> counted;
};

// A case whose call is made by `make` afresh for each run, in the mode it is given: one case of
// each mode.
template <typename Make>
void add_case(std::vector<Case>& cases, const std::string& name, benchmark::TimeUnit unit,
              Make make) {
  for (const bool precise : {false, true}) {
    auto timed = [make, precise](benchmark::State& state) {
      auto call = make(precise);
      for (auto _ : state) call.call();
      call.check_result();
    };
    auto counted = [make, precise](long calls) {
      auto call = make(precise);
      // The first call pays once for what every later call finds ready (the binding of library
      // functions, static tables): it is not counted.
      call.call();
      counted_calls(call, calls);
      call.check_result();
    };
    cases.push_back({precise ? name + "/precise" : name, unit, timed, counted});
  }
}

// The floor on the terms of `m` (v[0]: the other side of an equation).
double floor_value(Floor floor, const Module1& m, double other) {
  double v[kCells] = {other};
  for (int i = 1; i <= kMaxTerms; ++i) v[i] = m.buffer.term_value[i];
  return floor(v);
}

std::vector<Case> all_cases() {
  using benchmark::kMicrosecond;
  using benchmark::kNanosecond;
  std::vector<Case> cases;
  constexpr FloorOfMode flat{flat_floor<false>, flat_floor<true>};
  constexpr FloorOfMode nested{nested_floor<false>, nested_floor<true>};
  constexpr FloorOfMode mixed{mixed_floor<false>, mixed_floor<true>};
  constexpr FloorOfMode solve{solve_floor<false>, solve_floor<true>};
  constexpr FloorOfMode chain{chain_floor<false>, chain_floor<true>};

  add_case(cases, "BM_EvaluateFlat", kNanosecond,
           [](bool p) { return EvaluateCall(flat_side(p), 226.0375, 1e-2); });
  add_case(cases, "BM_FloorFlat", kNanosecond,
           [flat](bool p) { return FloorCall(flat(p), flat_side(p), 0, 226.0375, 1e-9); });
  add_case(cases, "BM_EvaluateNested", kNanosecond, [nested](bool p) {
    return EvaluateCall(nested_side(p), floor_value(nested(p), nested_side(p), 0), 1e-5);
  });
  add_case(cases, "BM_FloorNested", kNanosecond, [nested](bool p) {
    return FloorCall(nested(p), nested_side(p), 0, floor_value(nested(p), nested_side(p), 0),
                     1e-12);
  });
  add_case(cases, "BM_EvaluateMixed", kNanosecond, [mixed](bool p) {
    return EvaluateCall(side(kMixedSide, p), floor_value(mixed(p), side(kMixedSide, p), 0), 1e-5);
  });
  add_case(cases, "BM_FloorMixed", kNanosecond,
           [mixed](bool p) { return FloorCall(mixed(p), side(kMixedSide, p), 0, 13.1, 1e-5); });
  add_case(cases, "BM_SolveNested", kNanosecond, [solve](bool p) {
    return SolveCall(solve_side(p), 2, floor_value(solve(p), solve_side(p), 2), 1e-4);
  });
  add_case(cases, "BM_FloorSolve", kNanosecond,
           [solve](bool p) { return FloorCall(solve(p), solve_side(p), 2, 46.0, 1e-3); });
  add_case(cases, "BM_SolveChain", kNanosecond,
           [](bool p) { return SolveCall(side(kChainSide, p), 35, 5, 1e-6); });
  add_case(cases, "BM_FloorChain", kNanosecond,
           [chain](bool p) { return FloorCall(chain(p), side(kChainSide, p), 35, 5, 1e-12); });

  struct Search {
    const char* name;
    const char* left;
    const char* right;
    double root;
  };
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  for (const Search& s :
       {Search{"sum_with_square", "X + X ^( 2 )^", "6", 2.0},
        Search{"both_sides", "X", "3 * X + 1", -0.5},
        Search{"sine_in_exponent", "2 ^( sin( X ) )^", "1.5", 35.800341},
        Search{"log_times_unknown", "log( X + 1 ) * X", "3", -0.99900684},
        Search{"square", "X * X", "2", 1.4142135}, Search{"two_roots", "X + 1 / X", "2.5", 0.5},
        Search{"cosine_fixed_point", "cos( X )", "X", 0.99985},
        Search{"exp_plus_unknown", "exp( X ) + X", "0", -0.5671433},
        Search{"no_real_solution", "X * X + 1", "0", kNone},
        // Sides that touch without crossing.
        Search{"touching_sine_squared", "sin( X ) * sin( X )", "1", 90},
        Search{"touching_sine_third", "1 / 3 * sin( 3 * X ) - 1 / 3", "0", 30},
        Search{"touching_cubic", "( X - 3 ) * ( X - 3 ) * X", "0", 0}}) {
    add_case(cases, std::string("BM_SearchSolve/") + s.name, kMicrosecond,
             [s](bool p) { return SearchCall(s.left, s.right, s.root, p); });
  }
  return cases;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<Case> cases = all_cases();
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "--cases" && argc == 2) {
    for (const Case& c : cases) std::puts(c.name.c_str());
    return 0;
  }
  if (mode == "--count" && argc == 4) {
    for (const Case& c : cases) {
      if (c.name != argv[2]) continue;
      c.counted(std::strtol(argv[3], nullptr, 10));
      return 0;
    }
    std::fprintf(stderr, "no case named %s (see --cases)\n", argv[2]);
    return 2;
  }
  for (const Case& c : cases) benchmark::RegisterBenchmark(c.name.c_str(), c.timed)->Unit(c.unit);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
