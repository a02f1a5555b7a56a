#include "platform/command_button.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <array>

#include "platform/control_table.h"
#include "support/ui_fixture.h"

namespace zarukusu::platform {
namespace {

// Rows of the button's picture that hold caption ink (pixels much darker than the face).
int inked_rows(QPushButton& button) {
  const QImage image = button.grab().toImage();
  const QRgb face = image.pixel(image.width() / 2, 3);
  int rows = 0;
  for (int y = 3; y < image.height() - 3; ++y) {
    for (int x = 3; x < image.width() - 3; ++x) {
      if (qGray(image.pixel(x, y)) + 80 < qGray(face)) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

class CommandButtonTest : public testing::UiTest {};

TEST_F(CommandButtonTest, ACaptionTooWideForTheButtonBreaksOntoASecondLine) {
  QWidget window;
  const std::array table = {ControlSpec{.name = "Narrow",
                                        .kind = ControlKind::Button,
                                        .caption = "変数選択",
                                        .left = 0,
                                        .top = 0,
                                        .width = 615,
                                        .height = 495},
                            ControlSpec{.name = "Wide",
                                        .kind = ControlKind::Button,
                                        .caption = "変数選択",
                                        .left = 0,
                                        .top = 600,
                                        .width = 2400,
                                        .height = 495}};
  build_controls(&window, table);
  window.show();
  auto* narrow = window.findChild<QPushButton*>("Narrow");
  auto* wide = window.findChild<QPushButton*>("Wide");
  ASSERT_NE(narrow, nullptr);
  ASSERT_NE(wide, nullptr);
  EXPECT_NE(qobject_cast<CommandButton*>(narrow), nullptr);
  EXPECT_EQ(narrow->text(), "変数選択");  // the caption itself is unchanged
  const int one_line = inked_rows(*wide);
  ASSERT_GT(one_line, 4);
  EXPECT_GT(inked_rows(*narrow), one_line * 3 / 2);
}

}  // namespace
}  // namespace zarukusu::platform
