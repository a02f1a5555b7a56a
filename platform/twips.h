#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zarukusu::platform {

// Windows are designed in twips; Qt places widgets in logical pixels (15 twips = 1 px at the
// designed size, 100 %). A window zoomed to `zoom` percent gives a twip zoom / 100 as much.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kDesignedZoom = 100;

int twips_to_px(int twips, int zoom = kDesignedZoom);
int px_to_twips(int px, int zoom = kDesignedZoom);
QRect twips_rect(int left, int top, int width, int height, int zoom = kDesignedZoom);

}  // namespace zarukusu::platform
