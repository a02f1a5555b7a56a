// A window's controls as typed members: found by name on first use, and an index past an array's
// end refused as the programming fault it is.

#include <QLabel>
#include <QWidget>
#include <stdexcept>

#include "platform/bound_control.h"
#include "platform/control_table.h"
#include "support/ui_fixture.h"

namespace zarukusu::platform {
namespace {

class BoundControlTest : public testing::UiTest {};

TEST_F(BoundControlTest, FindsItsControlOnFirstUseAndKeepsIt) {
  QWidget window;
  BoundControl<QLabel> caption(window, "Label1");
  BoundArray<QLabel, 2> cells(window, "cell");
  // Made after the members, as controls made at load are.
  auto* label = new QLabel(&window);
  label->setObjectName("Label1");
  for (int i = 0; i < 2; ++i) new QLabel(&window);
  window.findChildren<QLabel*>()[1]->setObjectName(element_name("cell", 0));
  window.findChildren<QLabel*>()[2]->setObjectName(element_name("cell", 1));

  EXPECT_EQ(&*caption, label);
  caption->setText("x");
  EXPECT_EQ(label->text(), "x");
  EXPECT_EQ(&cells[1], window.findChildren<QLabel*>()[2]);
  // Renamed afterwards, the member still holds the control it found.
  label->setObjectName("Label2");
  EXPECT_EQ(&*caption, label);
}

TEST_F(BoundControlTest, MissingControlsAndIndexesPastTheEndThrow) {
  QWidget window;
  BoundControl<QLabel> missing(window, "Label9");
  BoundArray<QLabel, 2> cells(window, "cell");
  EXPECT_THROW(*missing, std::logic_error);
  EXPECT_THROW(cells[2], std::logic_error);
  EXPECT_THROW(cells[-1], std::logic_error);
  EXPECT_THROW(cells[0], std::logic_error);  // in range, but never made
}

}  // namespace
}  // namespace zarukusu::platform
