#pragma once

// The captions of the function and bracket keys by function code: each key shows its caption,
// and a group's term text and the message about a group left open name the function by it.

#include <QString>
#include <array>
#include <stdexcept>

#include "engine/module1.h"

namespace zarukusu {

inline constexpr std::array<const char*, kFnTanh + 1> kFunctionCaptions = {
    "",  "sin(", "cos(",   "tan(",   "log(",   "ln(",   "exp(",  "(",
    ")", "√(",   "sin-1(", "cos-1(", "tan-1(", "Hsin(", "Hcos(", "Htan(",
};

// The caption of function code `code` (1 … 15); another code is a fault of the caller.
inline QString function_caption(int code) {
  if (code < kFnSin || code > kFnTanh) throw std::out_of_range("no function key");
  return QString::fromUtf8(kFunctionCaptions[static_cast<std::size_t>(code)]);
}

}  // namespace zarukusu
