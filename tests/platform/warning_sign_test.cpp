#include "platform/warning_sign.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <cstdlib>

#include "support/ui_fixture.h"

namespace zarukusu::platform {
namespace {

class WarningSignTest : public testing::UiTest {};

// Pixels whose colour or opacity differs plainly; edges drawn smooth differ a little.
int plainly_different_pixels(const QImage& one, const QImage& other) {
  int differ = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const QRgb a = one.pixel(x, y);
      const QRgb b = other.pixel(x, y);
      const int distance = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                           std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
      if (distance > 200) ++differ;
    }
  }
  return differ;
}

// Drawn at the bitmap's own size, the sign is the style's sign but for its smoothed edges: a
// zoomed message box shows the same sign, only larger.
TEST_F(WarningSignTest, AtTheBitmapsSizeItIsTheStylesSign) {
  const QIcon styles = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
  const QImage bitmap = styles.pixmap(32).toImage();
  ASSERT_EQ(bitmap.size(), QSize(32, 32));
  const QImage drawn = draw_warning_sign(32).toImage();
  ASSERT_EQ(drawn.size(), bitmap.size());
  EXPECT_LT(plainly_different_pixels(drawn, bitmap), 32 * 32 / 16);

  // Larger, it keeps its proportions: the 64-pixel sign shrunk by half is the 32-pixel one.
  const QImage shrunk = draw_warning_sign(64).toImage().scaled(32, 32, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation);
  EXPECT_LT(plainly_different_pixels(shrunk, drawn), 32 * 32 / 32);
}

}  // namespace
}  // namespace zarukusu::platform
