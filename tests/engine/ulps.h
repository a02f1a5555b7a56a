#pragma once

#include <bit>
#include <cstdint>
#include <limits>

namespace zarukusu::testing {

// How many doubles apart a and b are: 0 for the same double (either zero), 1 for neighbours.
inline std::uint64_t ulps_between(double a, double b) {
  // The bit patterns ordered as the numbers are, both zeros at 0.
  auto ordered = [](double v) {
    const auto bits = std::bit_cast<std::int64_t>(v);
    return bits >= 0 ? bits : -(bits & std::numeric_limits<std::int64_t>::max());
  };
  const std::int64_t i = ordered(a);
  const std::int64_t j = ordered(b);
  return i > j ? static_cast<std::uint64_t>(i) - static_cast<std::uint64_t>(j)
               : static_cast<std::uint64_t>(j) - static_cast<std::uint64_t>(i);
}

}  // namespace zarukusu::testing
