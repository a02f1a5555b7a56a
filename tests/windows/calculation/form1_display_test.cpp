// The equation band of the calculation window: the button that opens the assembly window, and
// the index of a clicked cell written onto the window's background.

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/control_table.h"
#include "platform/twips.h"
#include "windows/assembly/assembly_test.h"
#include "windows/calculation/form1.h"

namespace zarukusu::testing {
namespace {

class Form1DisplayTest : public AssemblyTest {
 protected:
  Form1& form1() { return program().form1(); }
  QLabel& cell(const char* side, int i) { return element<QLabel>(form1(), side, i); }

  // Whether anything dark is drawn in the strip left of the white band, from `top` to
  // `bottom` pixels, as the client area shows it after a fresh repaint.
  bool ink_in_margin(int top, int bottom) {
    const QImage shown = client_area(form1()).grab().toImage();
    const int margin = platform::twips_to_px(left_of_band());
    for (int y = top; y < bottom && y < shown.height(); ++y) {
      for (int x = 0; x < margin; ++x) {
        if (QColor(shown.pixel(x, y)).lightness() < 128) return true;
      }
    }
    return false;
  }
  int left_of_band() { return platform::left_twips(&control<QLabel>(form1(), "Label7")); }
  int line_height() { return client_area(form1()).fontMetrics().height(); }
};

TEST_F(Form1DisplayTest, AssemblyButtonOffersTakingBackAnEquationOnDisplay) {
  auto& open = control<QPushButton>(form1(), "Command11");
  QTest::mouseClick(&open, Qt::LeftButton);
  Form2& assembly = program().form2();
  EXPECT_TRUE(assembly.isVisible());
  EXPECT_FALSE(control<QPushButton>(assembly, "Command7").isEnabled());

  // As after opening a saved equation: cells on display, the keypad never committed.
  assembly.hide();
  form1().show_right_side(std::vector<Form1::DisplayCell>{{.text = "2・x"}});
  QTest::mouseClick(&open, Qt::LeftButton);
  EXPECT_TRUE(assembly.isVisible());
  EXPECT_TRUE(control<QPushButton>(assembly, "Command7").isEnabled());
}

TEST_F(Form1DisplayTest, ClickedCellWritesItsIndexOneLineLower) {
  press(keys({number("1"), {kPlus}, number("2")}));
  click("Command3");
  press(number("3"));
  click("Command2");
  form1().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1()));
  const int line = line_height();
  ASSERT_FALSE(ink_in_margin(0, 2 * line));

  QTest::mouseClick(&cell("L_keisu", 1), Qt::LeftButton);
  EXPECT_TRUE(ink_in_margin(0, line));
  EXPECT_FALSE(ink_in_margin(line, 2 * line));

  // Neither another button nor a press let go elsewhere is a click.
  QTest::mouseClick(&cell("R_keisu", 0), Qt::RightButton);
  QTest::mousePress(&cell("R_keisu", 0), Qt::LeftButton);
  QTest::mouseRelease(&cell("R_keisu", 0), Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_FALSE(ink_in_margin(line, 2 * line));

  QTest::mouseClick(&cell("R_keisu", 0), Qt::LeftButton);
  EXPECT_TRUE(ink_in_margin(line, 2 * line));

  // The text is on the background: it survives hiding and showing, and the mouse reaches the
  // controls over it.
  form1().hide();
  form1().show();
  EXPECT_TRUE(ink_in_margin(0, line));
  EXPECT_TRUE(ink_in_margin(line, 2 * line));
  const QPoint on_text(1, line / 2);
  EXPECT_EQ(client_area(form1()).childAt(on_text), nullptr);
  const QWidget& fraction_button = control<QPushButton>(form1(), "Command3");
  EXPECT_EQ(client_area(form1()).childAt(fraction_button.geometry().center()), &fraction_button);
}

}  // namespace
}  // namespace zarukusu::testing
