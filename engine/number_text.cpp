#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace zarukusu {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// A number too large or too small for a double: which way it fell out of range. The exponent
// text has no '+'.
double out_of_range(std::string_view mantissa, std::string_view exponent, bool negative) {
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return negative ? -0.0 : 0.0;
  // The place of the first significant digit, as a power of ten.
  const long long place = first < point ? static_cast<long long>(point - first) - 1
                                        : -static_cast<long long>(first - point);
  // An exponent this far out decides alone; held within it, the sum below cannot overflow.
  constexpr long long kFar = 1'000'000'000;
  long long power = 0;
  if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), power).ec !=
      std::errc{}) {
    power = !exponent.empty() && exponent.front() == '-' ? -kFar : kFar;
  }
  power = std::clamp(power, -kFar, kFar);
  const double magnitude = place + power >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -magnitude : magnitude;
}

}  // namespace

double text_to_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  const std::size_t mantissa_start = i;
  std::size_t digits = 0;
  while (i < text.size() && is_digit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && is_digit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  const std::string_view mantissa = text.substr(mantissa_start, i - mantissa_start);

  std::string_view exponent;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponent_digits = j;
    while (j < text.size() && is_digit(text[j])) ++j;
    if (j > exponent_digits) {
      exponent = text.substr(i + 1, j - i - 1);
      i = j;
    }
  }

  // from_chars takes no leading '+', and reads the same way whatever the locale.
  std::string number(mantissa);
  if (!exponent.empty()) {
    number += 'e';
    number += exponent.front() == '+' ? exponent.substr(1) : exponent;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    return out_of_range(mantissa, number.substr(mantissa.size() + (exponent.empty() ? 0 : 1)),
                        negative);
  }
  return negative ? -value : value;
}

std::string float_to_text(float value) {
  if (!std::isfinite(value)) return {};
  if (value == 0) return "0";

  for (int precision = 0; precision <= 8; ++precision) {
    // d.ddd…e±x: the decimal digits of the float itself, rounded to precision + 1 digits.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, precision);
    const std::string_view scientific(buffer, result.ptr - buffer);
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, e)) {
      if (c != '.') digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    const std::string_view exponent_text = scientific.substr(e + 1);
    std::from_chars(exponent_text.data() + (exponent_text.front() == '+' ? 1 : 0),
                    exponent_text.data() + exponent_text.size(), exponent);

    std::string text = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent <= 6) {
      // Plain decimals from 0.0001 up to the millions.
      if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
      } else if (digits.size() <= static_cast<std::size_t>(exponent) + 1) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
      } else {
        text += digits.substr(0, static_cast<std::size_t>(exponent) + 1);
        text += '.';
        text += digits.substr(static_cast<std::size_t>(exponent) + 1);
      }
    } else {
      text += digits.front();
      if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
      }
      text += exponent < 0 ? "E-" : "E+";
      const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
      if (magnitude.size() < 2) text += '0';
      text += magnitude;
    }
    if (static_cast<float>(text_to_number(text)) == value) return text;
  }
  return {};  // unreachable: nine significant digits always read back
}

}  // namespace zarukusu
