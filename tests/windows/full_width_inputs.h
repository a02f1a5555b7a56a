#pragma once

// Numbers as the Japanese input method types them, full width, and the value each stands for.
// Every box that takes a number reads them as it reads their ASCII forms.

#include <QString>
#include <functional>

#include "support/actions.h"

namespace zarukusu::testing {

struct FullWidthInput {
  const char* typed;
  const char* ascii;  // the same keys with the input method off
  double value;
};

inline constexpr FullWidthInput kFullWidthInputs[] = {
    {"１６", "16", 16},
    {"－２．５", "-2.5", -2.5},
    {"＋７", "+7", 7},
    {"１．５Ｅ３", "1.5E3", 1500},
    {"２ｅ－２", "2e-2", 0.02},
    {"３．２５ｃｍ", "3.25cm", 3.25},
    {"－０．１２５", "-0.125", -0.125},
    // The hiragana mode types the long vowel mark for the minus key; a minus sign may be pasted.
    {"ー１６", "-16", -16},
    {"\u2212４", "-4", -4},
};

// The two ways the text reaches a box: key by key, as each key's text, and committed at once by
// the input method when the conversion is confirmed.
struct InputWay {
  const char* name;
  std::function<void(QWidget& box, const QString& text)> enter;
};

inline const InputWay kInputWays[] = {
    {"typed", [](QWidget& box, const QString& text) { type_into(box, text); }},
    {"input method", [](QWidget& box, const QString& text) { commit_input(box, text); }},
};

}  // namespace zarukusu::testing
