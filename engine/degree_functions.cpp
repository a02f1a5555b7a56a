#include "engine/degree_functions.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace zarukusu::detail {
namespace {

constexpr long double kRadiansPerDegree = std::numbers::pi_v<long double> / 180;
constexpr long double kDegreesPerRadian = 180 / std::numbers::pi_v<long double>;

// The sine of a in [0, 90] degrees. Past 45 it is the cosine of the complement, which is exact
// there (Sterbenz), so that the argument of the library function stays small.
double first_quadrant_sine(double a) {
  if (a == 0) return 0;
  if (a <= 45) return static_cast<double>(std::sin(a * kRadiansPerDegree));
  const double complement = 90 - a;
  if (complement == 0) return 1;
  return static_cast<double>(std::cos(complement * kRadiansPerDegree));
}

double first_quadrant_cosine(double a) {
  if (a <= 45) return static_cast<double>(std::cos(a * kRadiansPerDegree));
  return first_quadrant_sine(90 - a);
}

}  // namespace

double sin_degrees(double x) {
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  // sin(-x) = -sin(x); sin(x + 180) = -sin(x); sin(180 - x) = sin(x). Every subtraction below
  // has operands within a factor of two of each other, and so is exact.
  bool negative = std::signbit(x);
  double a = std::fmod(std::fabs(x), 360.0);
  if (a >= 180) {
    a -= 180;
    negative = !negative;
  }
  if (a > 90) a = 180 - a;
  const double value = first_quadrant_sine(a);
  return negative ? -value : value;
}

double cos_degrees(double x) {
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  // cos(-x) = cos(x); cos(360 - x) = cos(x); cos(180 - x) = -cos(x).
  double a = std::fmod(std::fabs(x), 360.0);
  if (a > 180) a = 360 - a;
  bool negative = false;
  if (a > 90) {
    a = 180 - a;
    negative = true;
  }
  const double value = first_quadrant_cosine(a);
  return negative ? -value : value;
}

bool tangent_undefined(double x) {
  return std::fmod(std::fabs(x), 180.0) == 90;
}

double tan_degrees(double x) {
  if (!std::isfinite(x) || tangent_undefined(x)) return std::numeric_limits<double>::quiet_NaN();
  // tan(-x) = -tan(x); tan(x + 180) = tan(x); tan(180 - x) = -tan(x).
  bool negative = std::signbit(x);
  double a = std::fmod(std::fabs(x), 180.0);
  if (a > 90) {
    a = 180 - a;
    negative = !negative;
  }
  double value = 0;
  if (a == 45) {
    value = 1;
  } else if (a < 45) {
    value = static_cast<double>(std::tan(a * kRadiansPerDegree));
  } else {
    // Near 90 the tangent is the reciprocal of that of the small, exact complement.
    value = static_cast<double>(1 / std::tan((90 - a) * kRadiansPerDegree));
  }
  return negative ? -value : value;
}

double asin_degrees(double x) {
  return static_cast<double>(std::asin(static_cast<long double>(x)) * kDegreesPerRadian);
}

double acos_degrees(double x) {
  return static_cast<double>(std::acos(static_cast<long double>(x)) * kDegreesPerRadian);
}

double atan_degrees(double x) {
  return static_cast<double>(std::atan(static_cast<long double>(x)) * kDegreesPerRadian);
}

double precise_function_value(int code, double x) {
  switch (code) {
    case kFnSin:
      return sin_degrees(x);
    case kFnCos:
      return cos_degrees(x);
    case kFnTan:
      return tan_degrees(x);
    case kFnLog:
      return std::log10(x);
    case kFnLn:
      return std::log(x);
    case kFnExp:
      return std::exp(x);
    case kFnSqrt:
      return std::sqrt(x);
    case kFnAsin:
      return asin_degrees(x);
    case kFnAcos:
      return acos_degrees(x);
    case kFnAtan:
      return atan_degrees(x);
    case kFnSinh:
      return std::sinh(x);
    case kFnCosh:
      return std::cosh(x);
    case kFnTanh:
      return std::tanh(x);
    default:  // a plain bracket, or a code that means nothing: the value passes unchanged
      return x;
  }
}

}  // namespace zarukusu::detail
