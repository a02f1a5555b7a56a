// The values of a continuous run and the texts that carry them into the value box.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/engine.h"
#include "windows/pp/pp_steps.h"

namespace zarukusu::pp {
namespace {

// Each case pairs a text with the decimal place of its last nonzero digit, counted after the
// point. "1200" gives -2 for the hundreds, "1.5e-3" reads as 0.0015 and gives 4, and a trailing
// zero as in "0.10" does not count. Leading blanks, a sign and trailing text are read past. A zero
// or a text with no number gives no place, and an exponent too large to hold still yields 400 or
// -400.
TEST(PpSteps, LastDigitPlaceReadsTheNumberAsTextToNumberDoes) {
  struct Case {
    const char* text;
    std::optional<int> place;
  };
  for (const Case& c : {
           Case{"0.25", 2},
           Case{"1", 0},
           Case{"-0.5", 1},
           Case{"1200", -2},
           Case{"1200.0", -2},
           Case{"0.10", 1},
           Case{"1.5e-3", 4},
           Case{"3e5", -5},
           Case{"2.5E+2", -1},
           Case{"  +7.25xyz", 2},
           Case{".05", 2},
           Case{"5.", 0},
           Case{"1e", 0},
           Case{"0", std::nullopt},
           Case{"0.000", std::nullopt},
           Case{"", std::nullopt},
           Case{"abc", std::nullopt},
           Case{"-", std::nullopt},
           Case{"1e-99999999999999999999", 400},
           Case{"1e99999999999999999999", -400},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(last_digit_place(c.text), c.place);
  }
}

TEST(PpSteps, ValuesAreWorkedOutFromTheStartAndRoundedToThePlace) {
  struct Case {
    double start, step;
    int index;
    std::optional<int> place;
    double value;
  };
  for (const Case& c : {
           // The value is start plus index times step, rounded to the place afterwards, so 0 + 3 ×
           // 0.1 = 0.30000000000000004 comes out as 0.3. With no place, or a place finer than a
           // double holds, the sum stays as computed.
           Case{0, 0.1, 3, 1, 0.3},      // 0.30000000000000004 unrounded
           Case{0, 0.1, 7, 1, 0.7},      // 0.7000000000000001 unrounded
           Case{0.3, -0.1, 3, 1, 0},     // 5.551115123125783e-17 unrounded
           Case{-0.3, 0.1, 3, 1, 0},     // no "-0"
           Case{0, 1e23, 3, -23, 3e23},  // 3.0000000000000003e+23 unrounded
           Case{0.96, 0, 0, 1, 1},       // the rounding carries into the units
           Case{0.04, 0, 0, 1, 0},       // below half a unit of the place
           Case{0.06, 0, 0, 1, 0.1},     // above half a unit of the place
           Case{-0.06, 0, 0, 1, -0.1},   //
           Case{0, 0.1, 3, std::nullopt, 0.30000000000000004},  // no place: as computed
           Case{1, 1e-20, 1, 20, 1},  // finer than a double holds: as computed
           Case{5, 0, 98, 0, 5},
       }) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.index << " * " << c.step);
    const double value = step_value(c.start, c.step, c.index, c.place);
    EXPECT_EQ(value, c.value);
    // A negative zero compares equal to 0, so EXPECT_EQ alone would let a -0 from cases like -0.3
    // + 3 × 0.1 through.
    EXPECT_FALSE(std::signbit(value) && value == 0) << "a negative zero";
  }
  // 1e308 + 1 × 1e308 leaves the double range, and the result is expected to be infinite.
  EXPECT_TRUE(std::isinf(step_value(1e308, 1e308, 1, 0)));
}

TEST(PpSteps, EntryTextIsTheShortestThatReadsBackAsTheSameValue) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {Case{0, "0"}, Case{0.25, "0.25"}, Case{-0.5, "-0.5"}, Case{0.1, "0.1"},
                        Case{1e-05, "1e-05"}, Case{1e22, "1e+22"}, Case{123456789, "123456789"},
                        Case{0.30000000000000004, "0.30000000000000004"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(entry_text(c.value).toStdString(), c.text);
  }
  for (const double value :
       {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::min(), 1.0 / 3, -2e38}) {
    SCOPED_TRACE(value);
    // These values lie at the ends of the double range or have no short decimal form, so only the
    // round trip through text_to_number is checked, not a fixed text.
    EXPECT_EQ(text_to_number(entry_text(value).toStdString()), value);
  }
}

}  // namespace
}  // namespace zarukusu::pp
