// Any text read as a number, and any float written and read back.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarukusu;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = text_to_number(text);
  // Any text, however malformed, must convert to a number that is not NaN; a NaN ends the run.
  if (std::isnan(value)) std::abort();
  // The first bytes, taken as a float's bits, try every float pattern, including NaNs and
  // infinities.
  if (size >= sizeof(float)) {
    float f;
    std::memcpy(&f, data, sizeof f);
    const std::string written = float_to_text(f);
    // A finite float must read back from its text as the same float once narrowed; a non-finite
    // float must write no text.
    if (std::isfinite(f) && static_cast<float>(text_to_number(written)) != f) std::abort();
    if (!std::isfinite(f) && !written.empty()) std::abort();
  }
  return 0;
}
