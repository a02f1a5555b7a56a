#pragma once

// The functions of the double-precision mode. Angles in degrees are reduced exactly (the remainder
// of a turn and the symmetries of each function lose nothing), so that an angle whose sine,
// cosine or tangent is exact in truth gives that exact value: sin(30) = 0.5, cos(90) = 0,
// tan(45) = 1. Within the first half quadrant the sine and cosine are the library's of the angle
// in radians to 106 bits (two doubles), the tangent and the inverse functions are computed in the
// extended precision of long double and rounded once: each within an ulp of the true value.

#include <cmath>

#include "engine/module1.h"

namespace zarukusu::detail {

double sin_degrees(double x);
double cos_degrees(double x);
// NaN at the odd multiples of 90°, where the tangent has no value.
double tan_degrees(double x);
bool tangent_undefined(double x);

// The inverse functions, in degrees. |x| <= 1 for the sine and cosine.
double asin_degrees(double x);
double acos_degrees(double x);
double atan_degrees(double x);

// The group function `code` at x in the double-precision mode, inside its domain. Inline: a
// planned step runs it on every trial of a search.
inline double precise_function_value(int code, double x) {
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
