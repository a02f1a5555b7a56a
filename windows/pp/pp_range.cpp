#include "windows/pp/pp_range.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "platform/number_text.h"
#include "windows/messages.h"
#include "windows/pp/pp_steps.h"

namespace zarukusu::pp {

std::optional<PpRange> read_range(const QString& start_box, const QString& end_box,
                                  const QString& step_box) {
  // Each box is read once: the number and its last digit's place come from the same text.
  const std::string start_text = platform::number_text(start_box);
  const std::string step_text = platform::number_text(step_box);
  PpRange range;
  range.start = text_to_number(start_text);
  range.end = text_to_number(platform::number_text(end_box));
  range.step = text_to_number(step_text);

  if (!std::isfinite(range.start) || !std::isfinite(range.end) || !std::isfinite(range.step)) {
    // A number beyond the range of a double reads as infinite: there is no value to step to.
    texts::show(texts::kValuesTooLarge);
    return std::nullopt;
  }
  if (range.step == 0) {
    texts::show(texts::kPpBadStep);
    return std::nullopt;
  }
  if (range.step > 0 ? range.start > range.end : range.start < range.end) {
    texts::show(texts::kPpStepAway);
    return std::nullopt;
  }

  range.place = last_digit_place(start_text);
  if (const std::optional<int> step_place = last_digit_place(step_text); step_place) {
    range.place = std::max(range.place.value_or(*step_place), *step_place);
  }
  return range;
}

}  // namespace zarukusu::pp
