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

// "変数選択" on the calculation window's key: a little too wide, so a smaller size of the same
// font on one line; far too wide, so broken onto a second line; never cut.
TEST_F(CommandButtonTest, ACaptionTooWideShrinksFirstAndBreaksOnlyWhenThatIsNotEnough) {
  QWidget window;
  const auto button = [](const char* name, int top, int width) {
    return ControlSpec{.name = name,
                       .kind = ControlKind::Button,
                       .caption = "変数選択",
                       .left = 0,
                       .top = top,
                       .width = width,
                       .height = 495};
  };
  const std::array table = {button("Wide", 0, 2400), button("Narrow", 600, 615),
                            button("Tiny", 1200, 450)};
  build_controls(&window, table);
  window.show();
  auto* wide = window.findChild<QPushButton*>("Wide");
  auto* narrow = window.findChild<QPushButton*>("Narrow");
  auto* tiny = window.findChild<QPushButton*>("Tiny");
  ASSERT_NE(wide, nullptr);
  ASSERT_NE(narrow, nullptr);
  ASSERT_NE(tiny, nullptr);
  EXPECT_NE(qobject_cast<CommandButton*>(narrow), nullptr);
  EXPECT_EQ(narrow->text(), "変数選択");  // the caption itself is unchanged
  EXPECT_EQ(narrow->font(), wide->font());
  // The designed size does not fit the narrow key: the test means something only then.
  ASSERT_GT(narrow->fontMetrics().horizontalAdvance(narrow->text()), narrow->width());

  const int one_line = inked_rows(*wide);
  ASSERT_GT(one_line, 4);
  const int shrunk = inked_rows(*narrow);
  EXPECT_GT(shrunk, one_line / 2);
  EXPECT_LE(shrunk, one_line);
  EXPECT_GT(inked_rows(*tiny), one_line * 3 / 2);
}

}  // namespace
}  // namespace zarukusu::platform
