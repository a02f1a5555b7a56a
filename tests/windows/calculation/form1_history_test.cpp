// The history panel: shown by its menu item, closed, cleared, and its two places for a line.

#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QTest>

#include "windows/calculation/calculation_test.h"

namespace zarukusu {
namespace {

class Form1HistoryTest : public testing::CalculationTest {
 protected:
  QGroupBox& panel() { return control<QGroupBox>(form1(), "Frame4"); }
  QListWidget& list() { return control<QListWidget>(form1(), "List2"); }
  QLabel& takeout(int i) { return element<QLabel>(form1(), "Takeout", i); }
  void show_panel() { control<QAction>(form1(), "old").trigger(); }
  void double_click_line(int row) {
    QListWidgetItem* item = list().item(row);
    ASSERT_NE(item, nullptr);
    // As the system delivers a double click: a click, then the second press as a double click.
    const QPoint place = list().visualItemRect(item).center();
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, place);
    QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, place);
  }
  // Two lines that Enter adds: a = b × 2 computed for b = 1 and b = 2.
  void compute_twice() {
    define(0, "a", 0);
    define(1, "b", 0);
    set_equation("a", "b * 2");
    offer_unknown(0);
    enter_value(1, "1");
    enter_value(1, "2");
  }
};

TEST_F(Form1HistoryTest, MenuItemShowsThePanelInFrontAndCloseHidesIt) {
  // The PP panel shares the place; the history comes in front of it.
  auto& pp_panel = control<QGroupBox>(form1(), "Frame2");
  pp_panel.show();
  pp_panel.raise();
  show_panel();
  EXPECT_TRUE(panel().isVisible());
  QWidget* on_top = client_area(form1()).childAt(panel().geometry().center());
  EXPECT_TRUE(on_top == &panel() || panel().isAncestorOf(on_top));

  click("Command9");
  EXPECT_TRUE(panel().isHidden());
  show_panel();
  EXPECT_TRUE(panel().isVisible());
}

TEST_F(Form1HistoryTest, EnterLinesAreAppendedAfterTheLinesAlreadyThere) {
  list().addItem("----------");
  compute_twice();
  EXPECT_EQ(history(), (QStringList{"----------", "b=1→a=2", "b=2→a=4"}));

  show_panel();
  click("Command10");
  EXPECT_TRUE(history().isEmpty());
  enter_value(1, "3");
  EXPECT_EQ(history(), QStringList{"b=3→a=6"});
}

TEST_F(Form1HistoryTest, DoubleClicksFillTheFirstEmptyPlaceThenTheSecond) {
  compute_twice();
  list().addItem("b=9→a=18");
  show_panel();

  double_click_line(0);
  EXPECT_EQ(takeout(1).text(), "b=1→a=2");
  EXPECT_TRUE(takeout(2).text().isEmpty());
  double_click_line(1);
  EXPECT_EQ(takeout(1).text(), "b=1→a=2");
  EXPECT_EQ(takeout(2).text(), "b=2→a=4");
  // Both full: the second place takes the new line.
  double_click_line(2);
  EXPECT_EQ(takeout(1).text(), "b=1→a=2");
  EXPECT_EQ(takeout(2).text(), "b=9→a=18");

  // A click empties a place, and the next double click fills it again.
  click(takeout(1));
  EXPECT_TRUE(takeout(1).text().isEmpty());
  EXPECT_EQ(takeout(2).text(), "b=9→a=18");
  double_click_line(1);
  EXPECT_EQ(takeout(1).text(), "b=2→a=4");
  click(takeout(2));
  EXPECT_TRUE(takeout(2).text().isEmpty());
  EXPECT_EQ(takeout(1).text(), "b=2→a=4");
  EXPECT_EQ(history().size(), 3);
}

TEST_F(Form1HistoryTest, OnlyALeftClickEmptiesAPlace) {
  compute_twice();
  show_panel();
  double_click_line(0);
  QTest::mouseClick(&takeout(1), Qt::RightButton);
  EXPECT_EQ(takeout(1).text(), "b=1→a=2");
  // A press that is released away from the place is no click.
  QTest::mousePress(&takeout(1), Qt::LeftButton);
  QTest::mouseRelease(&takeout(1), Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(takeout(1).text(), "b=1→a=2");
}

}  // namespace
}  // namespace zarukusu
