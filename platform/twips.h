#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zarukusu::platform {

// Windows are designed in twips; Qt places widgets in logical pixels (15 twips = 1 px).
inline constexpr int kTwipsPerPixel = 15;

int twips_to_px(int twips);
int px_to_twips(int px);
QRect twips_rect(int left, int top, int width, int height);

}  // namespace zarukusu::platform
