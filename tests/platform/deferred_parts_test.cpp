// The parts of a window built at their first use: the first look-up by name that misses builds
// them, once, and finds the control; a name that no part holds is still a fault.

#include <QLabel>
#include <QWidget>
#include <stdexcept>

#include "platform/bound_control.h"
#include "platform/deferred_parts.h"
#include "platform/find_control.h"
#include "support/ui_fixture.h"

namespace zarukusu::platform {
namespace {

class DeferredPartsTest : public testing::UiTest {};

TEST_F(DeferredPartsTest, AMissedLookUpBuildsThePartsOnceAndFindsTheControl) {
  QWidget window;
  window.setObjectName("window");
  auto* early = new QLabel(&window);
  early->setObjectName("Early");
  int builds = 0;
  new DeferredParts(window, [&] {
    ++builds;
    new QLabel(&window);  // a part without a name of its own
    (new QLabel(&window))->setObjectName("Later");
  });
  BoundControl<QLabel> later(window, "Later");

  // A control already there is found without building anything.
  EXPECT_EQ(&find_control<QLabel>(window, "Early"), early);
  EXPECT_EQ(builds, 0);
  EXPECT_EQ(window.findChild<QLabel*>("Later"), nullptr);

  QLabel& found = *later;
  EXPECT_EQ(&found, window.findChild<QLabel*>("Later"));
  EXPECT_EQ(builds, 1);
  // Built: a misspelt name throws as on any window, and builds nothing again.
  EXPECT_THROW(find_control<QLabel>(window, "Latter"), std::logic_error);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(window.findChildren<QLabel*>().size(), 3);
}

TEST_F(DeferredPartsTest, BuildingOnRequestLeavesNothingForTheFirstLookUp) {
  QWidget window;
  int builds = 0;
  auto* parts = new DeferredParts(window, [&] {
    ++builds;
    (new QLabel(&window))->setObjectName("Later");
  });
  EXPECT_FALSE(parts->built());
  parts->build();
  parts->build();
  EXPECT_TRUE(parts->built());
  EXPECT_NE(window.findChild<QLabel*>("Later"), nullptr);
  EXPECT_FALSE(DeferredParts::build_parts_of(window));
  EXPECT_EQ(builds, 1);
}

// A look-up that misses while the parts are being built is a fault of the building, not a
// reason to build them again.
TEST_F(DeferredPartsTest, ALookUpThatMissesWhileBuildingThrows) {
  QWidget window;
  int builds = 0;
  new DeferredParts(window, [&] {
    ++builds;
    find_control<QLabel>(window, "NotYetMade");
  });
  EXPECT_THROW(find_control<QLabel>(window, "Later"), std::logic_error);
  EXPECT_EQ(builds, 1);
}

}  // namespace
}  // namespace zarukusu::platform
