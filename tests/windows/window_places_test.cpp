// Each window shows again where it stood when it was last hidden, across starts, and never off
// the screens attached now.

#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "support/ui_fixture.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"
#include "windows/settings.h"

namespace zarukusu::testing {
namespace {

class WindowPlacesTest : public UiTest {};

TEST_F(WindowPlacesTest, WindowsShowWhereTheyStoodAtTheLastStart) {
  const QPoint calculation_place(120, 80);
  const QPoint assembly_place(300, 200);
  {
    Program first_start;
    first_start.start();
    first_start.form1().move(calculation_place);
    Form2& keypad = first_start.form2();
    keypad.show();
    keypad.move(assembly_place);
    keypad.hide();
  }  // the windows close with the program
  Program next_start;
  next_start.start();
  EXPECT_EQ(next_start.form1().pos(), calculation_place);
  next_start.form2().show();
  EXPECT_EQ(next_start.form2().pos(), assembly_place);
}

TEST_F(WindowPlacesTest, APlaceOffEveryScreenMovesOntoThePrimaryOne) {
  Settings().set_window_place(QStringLiteral("Form1"), QPoint(-5000, -4000));
  Program start;
  start.start();
  EXPECT_EQ(start.form1().pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
}

TEST_F(WindowPlacesTest, TheFirstStartLeavesThePlaceToTheDesktop) {
  Program first_start;
  const QPoint designed = first_start.form1().pos();
  first_start.start();
  EXPECT_EQ(first_start.form1().pos(), designed);
  EXPECT_FALSE(Settings().window_place(QStringLiteral("Form1")));
}

}  // namespace
}  // namespace zarukusu::testing
