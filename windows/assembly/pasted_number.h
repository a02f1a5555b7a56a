#pragma once

// What a text pasted onto the assembly window types on its number keys. Qt Core only.

#include <QString>

namespace zarukusu {

// A pasted number longer than this many keys is refused: no person clicks that many, and a
// float has no use for them (its largest value has 39 digits, its smallest lies 45 places after
// the point).
inline constexpr int kMaxPastedKeys = 60;

struct PastedNumber {
  enum class Refusal { None, NotANumber, TooLong };
  Refusal refusal = Refusal::None;
  QString keys;  // the digits and points to type, in order
};

// The keys that type `clipboard`: trimmed and read as Unicode NFKC, it must be a number as the
// number reader takes one (digits, at most one point, optional exponent) and nothing else; no
// sign, since the number keys have none. A number without an exponent types what it shows; an
// exponent is written out as plain decimals ("1.5e3" types 1500, "2E-3" types 0.002).
PastedNumber pasted_number(const QString& clipboard);

}  // namespace zarukusu
