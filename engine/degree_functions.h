#pragma once

// The functions of the double-precision mode. Angles in degrees are reduced exactly (fmod and
// the symmetries of each function lose nothing), so that an angle whose sine, cosine or tangent
// is exact in truth gives that exact value: sin(30) = 0.5, cos(90) = 0, tan(45) = 1. Within the
// first half quadrant the functions are computed in the extended precision of long double and
// rounded once, which keeps them within an ulp of the true value.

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

// The group function `code` at x in the double-precision mode, inside its domain.
double precise_function_value(int code, double x);

}  // namespace zarukusu::detail
