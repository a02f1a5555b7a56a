#include "engine/degree_functions.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace zarukusu::detail {
namespace {

constexpr long double kRadiansPerDegree = std::numbers::pi_v<long double> / 180;
constexpr long double kDegreesPerRadian = 180 / std::numbers::pi_v<long double>;

// pi / 180 as the sum of two doubles, to about 106 bits.
constexpr double kRadiansPerDegreeHigh = 0x1.1df46a2529d39p-6;
constexpr double kRadiansPerDegreeLow = 0x1.5c1d8becdd291p-62;

// An angle in radians as the sum of two doubles: high, the double nearest it, and low, the rest,
// to about 106 bits of the angle in degrees it comes from.
struct Radians {
  double high;
  double low;
};

[[gnu::always_inline]] inline Radians radians(double degrees) {
  const double high = degrees * kRadiansPerDegreeHigh;
  return {high, std::fma(degrees, kRadiansPerDegreeHigh, -high) + degrees * kRadiansPerDegreeLow};
}

// The sine and cosine of an angle within [0, pi/4]: the library's function of the leading double,
// corrected by the rest times the derivative there. The correction is about an ulp, so that a few
// digits of the derivative serve; the result is within an ulp of the true value, where the
// library's function of a rounded angle in radians may be two away. The correction is worked out
// before the call, so that only it is kept across.
[[gnu::always_inline]] inline double sine(Radians r) {
  const double square = r.high * r.high;
  const double correction = r.low * (1 - square * (0.5 - square * (1.0 / 24)));
  return std::sin(r.high) + correction;
}

[[gnu::always_inline]] inline double cosine(Radians r) {
  const double square = r.high * r.high;
  const double correction = r.low * r.high * (1 - square * (1.0 / 6 - square * (1.0 / 120)));
  return std::cos(r.high) - correction;
}

// The sine of a in [0, 90] degrees. Past 45 it is the cosine of the complement, which is exact
// there (Sterbenz), so that the argument of the library function stays small. 0 and 90 come out
// exact by themselves; 30 is the one other angle with a rational sine.
[[gnu::always_inline]] inline double first_quadrant_sine(double a) {
  if (a <= 45) return a == 30 ? 0.5 : sine(radians(a));
  return cosine(radians(90 - a));
}

[[gnu::always_inline]] inline double first_quadrant_cosine(double a) {
  if (a <= 45) return cosine(radians(a));
  return first_quadrant_sine(90 - a);
}

// 2^e modulo 45 for e modulo 12, the period of the powers of two modulo 45.
constexpr std::array<std::uint64_t, 12> kPowersOfTwoModulo45 = {1,  2,  4,  8,  16, 32,
                                                                19, 38, 31, 17, 34, 23};

// |x| modulo 360, exactly, as std::fmod gives it, in a few steps where the library's remainder
// takes one for every bit between the exponents (a hundred for 1e30). A NaN for a NaN or an
// infinity.
double turn_remainder(double x) {
  const double magnitude = std::fabs(x);
  if (magnitude < 360) return magnitude;
  if (magnitude < 0x1p53) {
    // The whole turns, rounded, are at most one too many, never too few; the product and the
    // differences below are exact.
    const auto turns = static_cast<double>(static_cast<std::int64_t>(magnitude / 360));
    const double rest = magnitude - 360 * turns;
    return rest < 0 ? rest + 360 : rest;
  }
  if (!std::isfinite(magnitude)) return std::numeric_limits<double>::quiet_NaN();
  // An even whole number m 2^e with m below 2^53 and e from 1 on: in whole numbers,
  // (m mod 360)(2^e mod 360) mod 360, where 2^e mod 360 = 8 (2^(e-3) mod 45) from e = 3 on.
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int exponent = static_cast<int>(bits >> 52) - 1075;
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
  const std::uint64_t power =
      exponent < 3 ? std::uint64_t{1} << exponent : 8 * kPowersOfTwoModulo45[(exponent - 3) % 12];
  return static_cast<double>(mantissa % 360 * power % 360);
}

// |x| modulo 180, exactly.
double half_turn_remainder(double x) {
  const double a = turn_remainder(x);
  return a >= 180 ? a - 180 : a;
}

}  // namespace

double sin_degrees(double x) {
  // Within the first half quadrant either way, the common case, nothing to reduce: the sine is
  // odd, and so is the angle in radians with its rest.
  if (std::fabs(x) <= 45) return std::fabs(x) == 30 ? std::copysign(0.5, x) : sine(radians(x));
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  // sin(-x) = -sin(x); sin(x + 180) = -sin(x); sin(180 - x) = sin(x). Every subtraction below
  // has operands within a factor of two of each other, and so is exact.
  bool negative = std::signbit(x);
  double a = turn_remainder(x);
  if (a >= 180) {
    a -= 180;
    negative = !negative;
  }
  if (a > 90) a = 180 - a;
  const double value = first_quadrant_sine(a);
  return negative ? -value : value;
}

double cos_degrees(double x) {
  if (std::fabs(x) <= 45) return cosine(radians(std::fabs(x)));
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  // cos(-x) = cos(x); cos(360 - x) = cos(x); cos(180 - x) = -cos(x).
  double a = turn_remainder(x);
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
  return half_turn_remainder(x) == 90;
}

double tan_degrees(double x) {
  // tan(-x) = -tan(x); tan(x + 180) = tan(x); tan(180 - x) = -tan(x).
  double a = half_turn_remainder(x);
  if (std::isnan(a) || a == 90) return std::numeric_limits<double>::quiet_NaN();
  bool negative = std::signbit(x);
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

}  // namespace zarukusu::detail
