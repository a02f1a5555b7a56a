#pragma once

// The text of a box that takes a number, as the number reader takes it.

#include <QString>
#include <string>

namespace zarukusu::platform {

// `typed` in its compatibility form (Unicode NFKC), UTF-8: with the Japanese input method on,
// a box receives full-width digits, point, signs and "Ｅ" ("１６", "－２．５Ｅ３"), which the
// number reader would take as no number at all. Their ASCII forms read as the same number a
// person meant.
std::string number_text(const QString& typed);

}  // namespace zarukusu::platform
