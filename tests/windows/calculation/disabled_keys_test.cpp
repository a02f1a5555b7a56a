// A grey key says in its tooltip what it waits for, and says nothing once it can be used.

#include <QAction>
#include <QPushButton>

#include "windows/calculation/calculation_test.h"

namespace zarukusu {
namespace {

class DisabledKeysTest : public testing::CalculationTest {};

TEST_F(DisabledKeysTest, ComputeWaitsForTheUnknown) {
  QPushButton& compute = button("Command2");
  ASSERT_FALSE(compute.isEnabled());
  // With no unknown chosen, Command2 is disabled and its tooltip names what it waits for.
  EXPECT_EQ(compute.toolTip(), "先に「変数選択」で求める変数を選んでください");

  define(0, "a", 0);
  define(1, "b", 2);
  set_equation("a", "b * 2");
  offer_unknown(0);
  EXPECT_TRUE(compute.isEnabled());
  EXPECT_TRUE(compute.toolTip().isEmpty());

  // The "default" item switches to left-side-fixed mode, where Command2 goes grey again and its
  // tooltip points to the right-side button instead.
  testing::choose_item(control<QAction>(form1(), "default"));
  ASSERT_FALSE(compute.isEnabled());
  EXPECT_EQ(compute.toolTip(), "左辺を固定しているあいだは、「右辺」で右辺の値を計算します");
}

TEST_F(DisabledKeysTest, GoWaitsForAValue) {
  define(0, "a", 0);
  testing::choose_item(control<QAction>(form1(), "pp"));
  QPushButton& go = control<QPushButton>(form1(), "Command7");
  ASSERT_FALSE(go.isEnabled());
  EXPECT_EQ(go.toolTip(), "「のとき」の左の欄に値を入れると押せます");
  // Any value typed into Text2 is enough to enable Command7 and clear its tooltip.
  testing::type_into(control<QLineEdit>(form1(), "Text2"), QStringLiteral("1"));
  EXPECT_TRUE(go.isEnabled());
  EXPECT_TRUE(go.toolTip().isEmpty());
}

}  // namespace
}  // namespace zarukusu
