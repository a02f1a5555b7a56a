#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/calculation.h"
#include "engine/engine.h"

namespace zarukusu {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The digits of a scientific text ("1.2340e+05" gives "1234", trailing zeros dropped) and its
// exponent (5).
struct Scientific {
  std::string digits;
  int exponent = 0;
};

Scientific scientific_digits(double magnitude, int precision) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, precision);
  const std::string_view scientific(buffer, result.ptr - buffer);
  const std::size_t e = scientific.find('e');
  Scientific out;
  for (const char c : scientific.substr(0, e)) {
    if (c != '.') out.digits += c;
  }
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  const std::string_view exponent_text = scientific.substr(e + 1);
  std::from_chars(exponent_text.data() + (exponent_text.front() == '+' ? 1 : 0),
                  exponent_text.data() + exponent_text.size(), out.exponent);
  return out;
}

// Significant digits with a sign, in plain decimals when the exponent lies within
// [-4, last_plain_exponent], otherwise as "1.2345E+20" (at least two exponent digits).
std::string decimal_text(bool negative, const Scientific& number, int last_plain_exponent) {
  const std::string& digits = number.digits;
  const int exponent = number.exponent;
  std::string text = negative ? "-" : "";
  if (exponent >= -4 && exponent <= last_plain_exponent) {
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
    return text;
  }
  text += digits.front();
  if (digits.size() > 1) {
    text += '.';
    text += digits.substr(1);
  }
  text += exponent < 0 ? "E-" : "E+";
  const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
  if (magnitude.size() < 2) text += '0';
  text += magnitude;
  return text;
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
  // The fewest significant digits, up to nine, that read back as the float itself.
  for (int precision = 0; precision <= 8; ++precision) {
    const std::string text =
        decimal_text(value < 0, scientific_digits(std::fabs(value), precision), 6);
    if (static_cast<float>(text_to_number(text)) == value) return text;
  }
  return {};  // unreachable: nine significant digits always read back
}

std::string double_to_text(double value) {
  if (!std::isfinite(value)) return {};
  if (value == 0) return "0";
  return decimal_text(value < 0, scientific_digits(std::fabs(value), 14), 14);
}

std::string value_to_text(double value, bool precise) {
  return precise ? double_to_text(value) : float_to_text(static_cast<float>(value));
}

double value_in_mode(double value, bool precise) {
  return precise ? value : static_cast<double>(detail::narrow_to_float(value));
}

}  // namespace zarukusu
