// The parts of a window that do not show when it opens: built once, in the turn of the event
// loop after the window's first paint or earlier on request; a look-up by name never builds them.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <optional>
#include <stdexcept>

#include "platform/deferred_parts.h"
#include "platform/events.h"
#include "platform/find_control.h"

namespace zarukusu::platform {
namespace {

class DeferredPartsTest : public ::testing::Test {
 protected:
  QWidget window_;
  int builds_ = 0;
  // Parts of the window that count their builds and make the label "Later".
  DeferredParts* parts_ = new DeferredParts(window_, [this] {
    ++builds_;
    (new QLabel(&window_))->setObjectName("Later");
  });
};

TEST_F(DeferredPartsTest, AreBuiltInTheTurnAfterTheFirstPaintAndNotByALookUp) {
  EXPECT_THROW(find_control<QLabel>(window_, "Later"), std::logic_error);
  QCoreApplication::processEvents();
  EXPECT_EQ(builds_, 0) << "built before the window was shown";

  // Watched after the parts: this watcher sees each event first.
  std::optional<bool> built_at_first_paint;
  ControlEvents::watch(window_, [&](QEvent& event) {
    if (event.type() == QEvent::Paint && !built_at_first_paint) {
      built_at_first_paint = parts_->built();
    }
    return false;
  });
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  ASSERT_TRUE(QTest::qWaitFor([this] { return parts_->built(); }));
  EXPECT_EQ(built_at_first_paint, false);
  EXPECT_NE(window_.findChild<QLabel*>("Later"), nullptr);

  window_.update();
  QTest::qWait(20);
  EXPECT_EQ(builds_, 1);
}

TEST_F(DeferredPartsTest, BuiltOnRequestTheyAreNotBuiltAgain) {
  parts_->build();
  parts_->build();
  EXPECT_TRUE(parts_->built());
  EXPECT_NE(window_.findChild<QLabel*>("Later"), nullptr);
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  QTest::qWait(20);
  EXPECT_EQ(builds_, 1);
}

// A request from within the building (a part reaching for the window) builds nothing again.
TEST_F(DeferredPartsTest, ARequestWhileBuildingBuildsNothingAgain) {
  QWidget window;
  int builds = 0;
  DeferredParts* parts = nullptr;
  parts = new DeferredParts(window, [&] {
    ++builds;
    parts->build();
  });
  parts->build();
  EXPECT_EQ(builds, 1);
}

}  // namespace
}  // namespace zarukusu::platform
