#pragma once

// One run of an engine procedure: the record, where messages go, and how the run ended. The
// public procedures of engine.h each make one and call each other through it, so that a failure
// deep inside ends the whole evaluation or solve.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/degree_functions.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/side_walk.h"

namespace zarukusu::detail {

// The degree factor of the float mode: pi taken as 3.141593, so that sin(30) stores 0.50000006.
inline constexpr double kDegree = 3.141593 / 180.0;

// The angles in degrees whose sine and cosine are x (|x| <= 1), as atan(x / sqrt(1 - x²)) and
// 90° less that of -x, with the program's degree factor. At ±1, where the quotient has no value,
// the right angles themselves: 90, -90, 0 and 180, as a person expects, not what the factor's
// pi would make of them (89.99999).
double arc_sine_degrees(double x);
double arc_cosine_degrees(double x);

// Rounds to the nearest float as the hardware does, without the undefined behaviour of a cast
// from a double beyond the float range: an infinity from half an ulp above the largest float.
float narrow_to_float(double value);

// A power; a base of 0 with a negative exponent has no value (the library answers an infinity).
inline double power(double base, double exponent) {
  if (base == 0 && exponent < 0) return std::numeric_limits<double>::quiet_NaN();
  // The square of a float is exact in a double, and the square of a double is correctly rounded:
  // either way the very value the library's pow gives (checked for every float), at a fraction of
  // its cost.
  if (exponent == 2) return base * base;
  return std::pow(base, exponent);
}

// The message for an argument outside the domain of the group function `code`; empty inside it.
// In the double-precision mode the tangent of an odd multiple of 90° has no value; in the float
// mode the program's pi puts those angles just beside the pole.
inline std::string_view domain_error(int code, double x, bool precise = false) {
  switch (code) {
    case kFnTan:
      return precise && tangent_undefined(x) ? kTextInvalidValue : std::string_view{};
    case kFnLog:
    case kFnLn:
      return x <= 0 ? kTextLogNotPositive : std::string_view{};
    case kFnSqrt:
      return x < 0 ? kTextRootNegative : std::string_view{};
    case kFnAsin:
    case kFnAcos:
      return x > 1 || x < -1 ? kTextInvalidValue : std::string_view{};
    default:
      return {};
  }
}

// The group function `code` at x in the float mode, inside its domain. Inline: a planned step runs
// it on every trial of a search.
inline double function_value(int code, double x) {
  switch (code) {
    case kFnSin:
      return std::sin(x * kDegree);
    case kFnCos:
      return std::cos(x * kDegree);
    case kFnTan:
      return std::tan(x * kDegree);
    case kFnLog:
      return std::log(x) / std::log(10.0);
    case kFnLn:
      return std::log(x);
    case kFnExp:
      return std::exp(x);
    case kFnSqrt:
      return std::sqrt(x);
    case kFnAsin:
      return arc_sine_degrees(x);
    case kFnAcos:
      return arc_cosine_degrees(x);
    case kFnAtan:
      return std::atan(x) / kDegree;
    case kFnSinh:
      return (std::exp(x) - std::exp(-x)) / 2;
    case kFnCosh:
      return (std::exp(x) + std::exp(-x)) / 2;
    case kFnTanh: {
      const double value = (std::exp(x) - std::exp(-x)) / (std::exp(-x) + std::exp(x));
      // Beyond about 710 both exponentials overflow and the quotient is undefined, while the
      // function itself is plainly 1 or -1 there.
      return std::isnan(value) ? std::tanh(x) : value;
    }
    default:  // a plain bracket, or a code that means nothing: the value passes unchanged
      return x;
  }
}

// The function of a group applied to its value.
struct FunctionResult {
  std::optional<double> value;    // none: the function is not applied
  std::string_view domain_error;  // the message for an argument outside the domain
};
FunctionResult apply_function(int code, double x, bool precise = false);

// One run of the engine: the walk of side_walk.h and the solver's steps beside it. Every step is
// computed in doubles; in the float mode each result is rounded to a 32-bit float before it is
// stored, in the double-precision mode it is stored as it is.
class Calculation : public SideWalk<Calculation> {
 public:
  using Value = double;

  Calculation(Module1& record, Messages& messages)
      : m(record), messages_(messages), precise_(record.precise != kFalse) {}

  // Stores a result as the mode keeps it. A result that is not a finite number (in the float
  // mode: beyond the float range) shows one message, ends the run and returns false: nothing may
  // compute with it.
  bool store(double& target, double value) {
    if (precise_) {
      if (std::isfinite(value)) [[likely]] {
        target = value;
        return true;
      }
    } else if (std::fabs(value) <= FLT_MAX) [[likely]] {
      target = static_cast<float>(value);
      return true;
    }
    return store_beyond_range(target, value);
  }
  bool precise() const { return precise_; }
  // Shows a message and goes on (a division by zero, a domain error).
  void warn(std::string_view text);
  // Shows a message and ends the run; the values reached so far stay as they are.
  void refuse(std::string_view text);
  // Ends the run: no real value of the unknown fits. Shows the message that says so.
  void no_solution();
  // A record that holds an index out of range: refused before anything reads past an array.
  void broken();

  bool stopped() const { return stopped_; }
  bool failed() const { return failed_; }  // ended on a value that is not a finite number
  bool broken_record() const { return broken_; }
  bool found_no_solution() const { return no_solution_; }
  bool showed_message() const { return showed_message_; }

  // At the end of a public procedure: NaN into the result registers after a failure.
  void finish_evaluation();
  void finish_solve();

  // The arithmetic of the walk (side_walk.h).
  Side& work() { return m.work; }
  double& calc() { return m.calc_result; }
  void load(const Side& side);
  static double zero() { return 0; }
  static bool has_value(double) { return true; }
  bool add(double left, double right, double& into) { return store(into, left + right); }
  bool subtract(double left, double right, double& into) { return store(into, left - right); }
  bool multiply(double left, double right, double& into) { return store(into, left * right); }
  bool power(double left, double right, double& into) {
    return store(into, detail::power(left, right));
  }
  StepOutcome divide(double left, double right, double& into) {
    if (right == 0) {
      warn(kTextDivideByZero);
      return StepOutcome::kSkipped;
    }
    return store(into, left / right) ? StepOutcome::kStored : StepOutcome::kStopped;
  }
  static double negate(double value) { return -value; }
  StepOutcome function(int code, double& x) {
    const FunctionResult result = apply_function(code, x, precise_);
    if (!result.value) {
      warn(result.domain_error);
      return StepOutcome::kSkipped;
    }
    return store(x, *result.value) ? StepOutcome::kStored : StepOutcome::kStopped;
  }

  // The solver: undoes the operations around the unknown, term m.unknown_term of `side`, on
  // m.solve_value, the value of the other side.
  void peel(int a, int b, int c);
  void solve(const Side& side);

  Module1& m;

 private:
  // store() for a value beyond the mode's range, or not a number.
  bool store_beyond_range(double& target, double value);
  void show(std::string_view text);

  Messages& messages_;
  bool precise_;
  bool stopped_ = false;
  bool failed_ = false;
  bool broken_ = false;
  bool no_solution_ = false;
  bool showed_message_ = false;
};

// The value of `side` into m.calc_result, by its planned steps where they reach one and by the
// walk otherwise; finishes the run.
void evaluate_planned(Calculation& calculation, const Side& side);

}  // namespace zarukusu::detail
