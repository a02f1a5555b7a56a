#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace zarukusu::pp {

// The values of a continuous run. Adding the step to the previous value again and again drifts
// in binary (0.1 added three times is 0.30000000000000004), so that a run would show values
// nobody typed and lose the last value of its range. Each value is worked out from the start
// and the step instead, and rounded to the finest decimal place the person typed: every value
// of the run lies on that place, so the rounding only takes the drift away.

// The place of the last non-zero digit of the number at the start of a text (read as
// text_to_number reads it), counted as decimals: "0.25" gives 2, "1.5e-3" gives 4, "1200"
// gives -2 and "3e5" gives -5. None when the number is 0 or the text holds no number: 0 lies
// on every place.
std::optional<int> last_digit_place(std::string_view text);

// The value at `index` (from 0) of the run from `start` by `step`, rounded to `place` decimals
// (a negative place rounds to tens, hundreds …). Without a place the value is left as it is.
double step_value(double start, double step, int index, std::optional<int> place);

// The shortest decimal text that text_to_number reads back as the same 64-bit value.
QString entry_text(double value);

}  // namespace zarukusu::pp
