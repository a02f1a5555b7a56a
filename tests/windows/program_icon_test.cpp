// The windows' icon: the pictures compiled into the program, at every size a desktop shows a
// window's icon at.

#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>

#include "support/ui_fixture.h"
#include "windows/calculation/form1.h"
#include "windows/program_icon.h"

namespace zarukusu {
namespace {

class ProgramIconTest : public testing::UiTest {};

TEST_F(ProgramIconTest, HoldsEverySizeUpTo128DrawnNotScaled) {
  // On screens of scale 1 the 256-pixel picture serves no window: it is not offered (or decoded).
  ASSERT_EQ(qGuiApp->devicePixelRatio(), 1.0);
  const QIcon icon = program_icon();
  const QList<QSize> expected = {QSize(16, 16), QSize(24, 24), QSize(32, 32),
                                 QSize(48, 48), QSize(64, 64), QSize(128, 128)};
  EXPECT_EQ(icon.availableSizes(), expected);

  for (const QSize& available : expected) {
    const int size = available.width();
    SCOPED_TRACE(size);
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    // The navy square with a white term box on its left half: a picture, not an empty frame.
    EXPECT_EQ(image.pixelColor(size / 2, size / 16), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(image.pixelColor(size / 4, size / 2), QColor(Qt::white));
  }
}

TEST_F(ProgramIconTest, IsTheCalculationWindowsIcon) {
  EXPECT_EQ(program().form1().windowIcon().availableSizes(), program_icon().availableSizes());
}

}  // namespace
}  // namespace zarukusu
