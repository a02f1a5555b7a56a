// The windows' icon: the pictures compiled into the program, at every size a desktop asks for.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>

#include "support/ui_fixture.h"
#include "windows/calculation/form1.h"
#include "windows/calculation/program_icon.h"

namespace zarukusu {
namespace {

class ProgramIconTest : public testing::UiTest {};

TEST_F(ProgramIconTest, HoldsEverySizeDrawnNotScaled) {
  const QIcon icon = program_icon();
  QList<QSize> expected;
  for (int size : program_icon_sizes) expected.append(QSize(size, size));
  EXPECT_EQ(icon.availableSizes(), expected);

  for (int size : program_icon_sizes) {
    SCOPED_TRACE(size);
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    // The navy square with a white term box on its left half: a picture, not an empty frame.
    EXPECT_EQ(image.pixelColor(size / 2, size / 16), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(image.pixelColor(size / 4, size / 2), QColor(Qt::white));
  }
}

TEST_F(ProgramIconTest, IsTheCalculationWindowsIcon) {
  const QIcon icon = program().form1().windowIcon();
  for (int size : program_icon_sizes) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
  }
}

}  // namespace
}  // namespace zarukusu
