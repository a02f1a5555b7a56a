#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "engine/engine.h"

namespace zarukusu {
namespace {

TEST(TextToNumber, TakesTheNumberAtTheStartOfTheText) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* text;
    double expected;
  };
  for (const Case& c :
       {Case{"", 0},        Case{"abc", 0},       Case{"-", 0},          Case{".", 0},
        Case{"E5", 0},      Case{"12abc", 12},    Case{"-3.5e2x", -350}, Case{"+7", 7},
        Case{".5", 0.5},    Case{"5.", 5},        Case{"1.2.3", 1.2},    Case{"1e", 1},
        Case{"1e+", 1},     Case{"2E-3", 0.002},  Case{" 42", 42},       Case{"0.1", 0.1},
        Case{"1e999", inf}, Case{"-1e999", -inf}, Case{"1e-999", 0},     Case{"0.000e999", 0},
        Case{"3,5", 3},     Case{"１２", 0}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(text_to_number(c.text), c.expected);
  }
}

// Exponents at the ends of a 64-bit integer: the place of the first digit added to them once
// overflowed (and turned an infinite number into zero).
TEST(TextToNumber, ExponentsAtTheEndsOfTheIntegerRangeDecideAlone) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* text;
    double expected;
  };
  for (const Case& c :
       {Case{"999999991e9223372036854775807", inf}, Case{"-999999991e+9223372036854775807", -inf},
        Case{"0.01e-9223372036854775808", 0}, Case{"-0.01e-9223372036854775808", -0.0}}) {
    SCOPED_TRACE(c.text);
    const double value = text_to_number(c.text);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected));
  }
}

TEST(FloatToText, WritesTheShortestTextThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case& c :
       {Case{0.0f, "0"}, Case{-0.0f, "0"}, Case{0.5f, "0.5"}, Case{-2.5f, "-2.5"},
        Case{0.1f, "0.1"}, Case{3.0f, "3"}, Case{1234567.0f, "1234567"},
        Case{123456.7f, "123456.7"}, Case{0.0001f, "0.0001"}, Case{0.00012345f, "0.00012345"},
        // The sine of 30 degrees needs eight digits to read back.
        Case{0.50000006f, "0.50000006"}, Case{29.999996f, "29.999996"},
        Case{12345678.0f, "1.2345678E+07"}, Case{1e10f, "1E+10"}, Case{1.5e-6f, "1.5E-06"},
        Case{-4.2e-5f, "-4.2E-05"}, Case{3.4028235e38f, "3.4028235E+38"}, Case{1e-45f, "1E-45"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(float_to_text(c.value), c.text);
  }
}

TEST(FloatToText, NonFiniteValuesHaveNoText) {
  EXPECT_EQ(float_to_text(std::numeric_limits<float>::quiet_NaN()), "");
  EXPECT_EQ(float_to_text(std::numeric_limits<float>::infinity()), "");
  EXPECT_EQ(float_to_text(-std::numeric_limits<float>::infinity()), "");
}

int significant_digits(const std::string& text) {
  int digits = 0;
  bool leading = true;
  for (const char c : text) {
    if (c == 'E') break;
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++digits;
  }
  // Trailing zeros of a whole number are places, not digits.
  if (text.find('.') == std::string::npos && text.find('E') == std::string::npos) {
    for (auto it = text.rbegin(); it != text.rend() && *it == '0'; ++it) --digits;
  }
  return digits;
}

// Shortest digits of the float itself, as the standard library finds them.
int shortest_digits(float value) {
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  int digits = 0;
  for (char* p = buffer; p != end && *p != 'e'; ++p) digits += *p >= '0' && *p <= '9';
  return digits;
}

// Every finite float, sampled over its bit patterns: the text reads back to the same float and
// has no more digits than the float needs.
TEST(FloatToText, RoundTripsAcrossTheBitPatterns) {
  std::mt19937 random(20261213);
  int checked = 0;
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 16411 + random() % 64) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (!std::isfinite(value) || value == 0) continue;
    const std::string text = float_to_text(value);
    ASSERT_EQ(static_cast<float>(text_to_number(text)), value) << text;
    ASSERT_LE(significant_digits(text), shortest_digits(value)) << text;
    ASSERT_EQ(text.front() == '-', value < 0) << text;
    ++checked;
  }
  EXPECT_GT(checked, 200000);
}

// The double-precision mode's display: 15 significant digits rounded as "%.15g" rounds, plain
// decimals from 1E-04 up to below 1E+15. The rounding decides the form: a value just below a
// boundary that rounds up to it is shown as the boundary is.
TEST(DoubleToText, ShowsFifteenSignificantDigits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {
           Case{0.0, "0"},
           Case{-0.0, "0"},
           Case{nan, ""},
           Case{inf, ""},
           Case{-inf, ""},
           Case{1.4142135623730951, "1.4142135623731"},
           Case{1.0 / 3, "0.333333333333333"},
           Case{2.0 / 3, "0.666666666666667"},
           Case{0.1 + 0.2, "0.3"},
           Case{-2.5, "-2.5"},
           Case{1111111101, "1111111101"},
           Case{1e-4, "0.0001"},
           Case{-1e-4, "-0.0001"},
           Case{std::nextafter(1e-4, 0.0), "0.0001"},
           Case{9.99999999999999e-5, "9.99999999999999E-05"},
           Case{0.000123456789012345678, "0.000123456789012346"},
           Case{999999999999999.0, "999999999999999"},
           Case{123456789012345.6, "123456789012346"},
           Case{999999999999999.4, "999999999999999"},
           Case{999999999999999.6, "1E+15"},
           Case{1e15, "1E+15"},
           Case{-1e15, "-1E+15"},
           Case{1.23456789012345e20, "1.23456789012345E+20"},
           Case{1e30 * 1e30, "1E+60"},
           Case{1e-300, "1E-300"},
           Case{5e-324, "4.94065645841247E-324"},
           Case{std::numeric_limits<double>::max(), "1.79769313486232E+308"},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(double_to_text(c.value), c.text);
  }
}

// Each mode shows its own numbers: the float mode the float nearest the value, with the digits the
// float needs.
TEST(ValueToText, ShowsTheValueAsTheModeKeepsIt) {
  struct Case {
    double value;
    bool precise;
    const char* text;
  };
  for (const Case& c : {
           Case{1.4142135623730951, true, "1.4142135623731"},
           Case{1.4142135623730951, false, "1.4142135"}, Case{1.0 / 3, true, "0.333333333333333"},
           Case{1.0 / 3, false, "0.33333334"}, Case{0.1 + 0.2, false, "0.3"},
           Case{1e30 * 1e30, true, "1E+60"},
           Case{1e30 * 1e30, false, ""},  // beyond the floats: no number
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(value_to_text(c.value, c.precise), c.text);
  }
}

// A value read in the float mode is the float nearest it, beyond the floats an infinity; the double
// mode keeps it as it is.
TEST(ValueInMode, RoundsToAFloatOutsideTheDoubleMode) {
  EXPECT_EQ(value_in_mode(0.1, true), 0.1);
  EXPECT_EQ(value_in_mode(0.1, false), double{0.1f});
  EXPECT_EQ(value_in_mode(1e60, true), 1e60);
  EXPECT_EQ(value_in_mode(1e60, false), std::numeric_limits<double>::infinity());
  EXPECT_EQ(value_in_mode(-1e60, false), -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace zarukusu
