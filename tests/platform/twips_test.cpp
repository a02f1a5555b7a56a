/*
 * Tests conversions between twips and pixels at 15 twips per pixel, rounding to the nearest pixel,
 * and conversion of a twips rectangle by its edges.
 */
#include <gtest/gtest.h>

#include "platform/twips.h"

namespace zarukusu::platform {
namespace {

TEST(TwipsTest, ConvertsToTheNearestPixel) {
  struct Case {
    int twips;
    int px;
  };
  // At 15 twips a pixel, 7 is 0.47 px and rounds down while 8 is 0.53 and rounds up; negatives
  // mirror this, so -8 gives -1.
  const Case cases[] = {{0, 0},    {7, 0},      {8, 1},    {15, 1},    {22, 1},
                        {23, 2},   {-7, 0},     {-8, -1},  {-23, -2},  {100, 7},
                        {375, 25}, {5520, 368}, {285, 19}, {7020, 468}};
  for (const Case& c : cases) EXPECT_EQ(twips_to_px(c.twips), c.px) << c.twips << " twips";
}

TEST(TwipsTest, PixelsBackToTwips) {
  EXPECT_EQ(px_to_twips(0), 0);
  EXPECT_EQ(px_to_twips(25), 375);
  EXPECT_EQ(px_to_twips(-2), -30);
}

TEST(TwipsTest, RectangleConvertsItsEdgesSoThatTouchingControlsStillTouch) {
  // 100 twips is 6.67 px: two controls of 100 twips side by side must not overlap or part.
  const QRect first = twips_rect(0, 0, 100, 100);
  // Edges convert separately: 0 maps to 0, 100 to 7 (from 6.67) and 200 to 13, so first covers
  // pixels 0 to 6 and second starts at 7.
  const QRect second = twips_rect(100, 100, 100, 100);
  EXPECT_EQ(first.right() + 1, second.left());
  EXPECT_EQ(first.bottom() + 1, second.top());
  EXPECT_EQ(twips_rect(0, 0, 200, 200).size(), QSize(13, 13));
  // Left 240 maps to 16 and right 1575 to 105, giving width 89; top 2160 maps to 144 and bottom
  // 4335 to 289, giving height 145.
  EXPECT_EQ(twips_rect(240, 2160, 1335, 2175), QRect(16, 144, 89, 145));
}

}  // namespace
}  // namespace zarukusu::platform
