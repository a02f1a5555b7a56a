#include "platform/twips.h"

namespace zarukusu::platform {

namespace {

// numerator / denominator to the nearest whole number, halves away from zero.
int divide_rounded(long long numerator, long long denominator) {
  const long long half = denominator / 2;
  return static_cast<int>(numerator >= 0 ? (numerator + half) / denominator
                                         : -((-numerator + half) / denominator));
}

}  // namespace

int twips_to_px(int twips, int zoom) {
  // At 100 % a twip count never lies halfway between two pixels (15 is odd); at other zooms a
  // half goes away from zero, the same way on every edge.
  return divide_rounded(static_cast<long long>(twips) * zoom,
                        static_cast<long long>(kTwipsPerPixel) * kDesignedZoom);
}

int px_to_twips(int px, int zoom) {
  // Exact at 100 %; at larger zooms a twip is finer than a pixel, so the pixels read back give
  // the pixels again.
  return divide_rounded(static_cast<long long>(px) * kTwipsPerPixel * kDesignedZoom, zoom);
}

QRect twips_rect(int left, int top, int width, int height, int zoom) {
  // Converting the edges rather than the size keeps controls that touch in twips touching in
  // pixels.
  const int x = twips_to_px(left, zoom);
  const int y = twips_to_px(top, zoom);
  return QRect(x, y, twips_to_px(left + width, zoom) - x, twips_to_px(top + height, zoom) - y);
}

}  // namespace zarukusu::platform
