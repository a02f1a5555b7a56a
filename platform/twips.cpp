#include "platform/twips.h"

namespace zarukusu::platform {

int twips_to_px(int twips) {
  // To the nearest pixel; a twip count never lies halfway between two pixels (15 is odd).
  const int half = kTwipsPerPixel / 2;
  return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

int px_to_twips(int px) {
  return px * kTwipsPerPixel;
}

QRect twips_rect(int left, int top, int width, int height) {
  // Converting the edges rather than the size keeps controls that touch in twips touching in
  // pixels.
  const int x = twips_to_px(left);
  const int y = twips_to_px(top);
  return QRect(x, y, twips_to_px(left + width) - x, twips_to_px(top + height) - y);
}

}  // namespace zarukusu::platform
