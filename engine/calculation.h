#pragma once

// One run of an engine procedure: the record, where messages go, and whether the run has
// stopped. The public procedures of engine.h each make one and call each other through it, so
// that a failure deep inside ends the whole evaluation or solve.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/messages.h"
#include "engine/module1.h"

namespace zarukusu::detail {

// The degree factor: pi taken as 3.141593, so that sin(30) stores 0.50000006.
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
  // The square of a float is exact in a double, and so the very value the library's pow gives
  // (checked for every float), at a fraction of its cost.
  if (exponent == 2) return base * base;
  return std::pow(base, exponent);
}

// The message for an argument outside the domain of the group function `code`; empty inside it.
inline std::string_view domain_error(int code, double x) {
  switch (code) {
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

// The group function `code` at x, inside its domain. Inline: a planned step runs it on every
// trial of a search.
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
FunctionResult apply_function(int code, double x);

class Calculation {
 public:
  Calculation(Module1& record, Messages& messages) : m(record), messages_(messages) {}

  // Rounds a double result to the 32-bit float the record stores. A result that is not a finite
  // number shows one message, ends the run and returns false: nothing may compute with it.
  bool store(float& target, double value) {
    if (std::fabs(value) <= FLT_MAX) [[likely]] {
      target = static_cast<float>(value);
      return true;
    }
    return store_beyond_float(target, value);
  }
  // Shows a message and goes on (a division by zero, a domain error).
  void warn(std::string_view text);
  // Shows a message and ends the run; the values reached so far stay as they are.
  void refuse(std::string_view text);
  // A record that holds an index out of range: refused before anything reads past an array.
  void broken();

  bool stopped() const { return stopped_; }
  bool failed() const { return failed_; }  // ended on a value that is not a finite number

  // At the end of a public procedure: NaN into the result registers after a failure.
  void finish_evaluation();
  void finish_solve();

  // The procedures, without the bookkeeping of the public entry points.
  void reduce(int first, int last);
  int apply_group(int k);  // terms removed by the collapse, or -1 when it did not collapse
  bool evaluate();
  void peel(int a, int b, int c);
  void solve();

  Module1& m;

 private:
  // store() for a value beyond the float range, or not a number.
  bool store_beyond_float(float& target, double value);

  Messages& messages_;
  bool stopped_ = false;
  bool failed_ = false;
};

// Copies the buffer into the working copy, never past the arrays whatever the counts say.
void copy_buffer_to_work(Module1& m);
// The buffer's counts and group bounds lie within the arrays and the side.
bool buffer_in_bounds(const Module1& m);

}  // namespace zarukusu::detail
