#pragma once

#include <QFont>

namespace zarukusu::platform {

// The designed font, asked for first, then its Debian stand-in with the same metrics.
inline constexpr const char* kDesignedFamily = "ＭＳ Ｐゴシック";
inline constexpr const char* kFallbackFamily = "IPAPGothic";

QFont designed_font(double points, bool bold = false);

// `font` in the designed face: its size and style kept.
QFont designed_face(QFont font);

}  // namespace zarukusu::platform
