#include "windows/pp/pp_steps.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace zarukusu::pp {

namespace {

// Past the range of a double either way a place changes nothing; reading an exponent stops
// growing there.
constexpr int kPlaceLimit = 400;
// A double has at most 17 significant digits: rounding to more is no rounding.
constexpr int kMaxDigitsAfterFirst = 16;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The power of ten of the first significant digit of a finite value that is not 0.
int decimal_exponent(double value) {
  std::array<char, 32> text{};
  const auto written =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific);
  const std::string_view scientific(text.data(), written.ptr - text.data());
  const std::size_t e = scientific.find('e');
  int exponent = 0;
  const char* first = scientific.data() + e + 1;
  if (*first == '+') ++first;
  std::from_chars(first, scientific.data() + scientific.size(), exponent);
  return exponent;
}

}  // namespace

std::optional<int> last_digit_place(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;

  // The place of the last non-zero digit, counted from the point: 1 for tenths, 0 for units,
  // -1 for tens.
  std::size_t digits = 0;
  std::optional<long> place;
  const std::size_t whole_start = i;
  while (i < text.size() && is_digit(text[i])) ++i, ++digits;
  const std::size_t whole_end = i;
  for (std::size_t j = whole_start; j < whole_end; ++j) {
    if (text[j] != '0') place = -static_cast<long>(whole_end - j - 1);
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (long decimal = 1; i < text.size() && is_digit(text[i]); ++i, ++digits, ++decimal) {
      if (text[i] != '0') place = decimal;
    }
  }
  if (digits == 0 || !place) return std::nullopt;

  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) negative = text[j++] == '-';
    long exponent = 0;
    for (; j < text.size() && is_digit(text[j]); ++j) {
      exponent = std::min<long>(exponent * 10 + (text[j] - '0'), 2 * kPlaceLimit);
    }
    // The point moved right leaves fewer decimals, moved left more.
    *place += negative ? exponent : -exponent;
  }
  return static_cast<int>(std::clamp<long>(*place, -kPlaceLimit, kPlaceLimit));
}

double step_value(double start, double step, int index, std::optional<int> place) {
  const double value = start + index * step;
  if (value == 0) return 0.0;  // never "-0"
  if (!place || !std::isfinite(value)) return value;

  const int digits_after_first = decimal_exponent(value) + *place;
  if (digits_after_first > kMaxDigitsAfterFirst) return value;
  if (digits_after_first < 0) {
    // Smaller than one unit of the place: it rounds to that unit or to 0.
    const std::string unit_text = "1e" + std::to_string(-*place);
    // A unit beyond the range of a double stays infinite: nothing reaches half of it.
    double unit = std::numeric_limits<double>::infinity();
    std::from_chars(unit_text.data(), unit_text.data() + unit_text.size(), unit);
    return std::fabs(value) >= unit / 2 ? std::copysign(unit, value) : 0.0;
  }
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::scientific, digits_after_first);
  double rounded = value;
  std::from_chars(text.data(), written.ptr, rounded);
  return rounded;
}

QString entry_text(double value) {
  // Without a precision to_chars gives the shortest text that reads back as the same double,
  // in plain or exponent form ("1e-05", "1e+22"), both of which text_to_number reads.
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return QString::fromLatin1(text.data(), written.ptr - text.data());
}

}  // namespace zarukusu::pp
