/*
 * Puts a LineControl in a white 200 by 100 px window and checks it through grabbed pixels. Its
 * ends are Qt properties in twips, and it draws a line one black pixel wide between them. It also
 * covers its whole parent through resizes and lets the mouse reach controls beneath it.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "platform/line_control.h"
#include "platform/twips.h"
#include "support/ui_fixture.h"

namespace zarukusu::platform {
namespace {

class LineControlTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    window.resize(200, 100);
    // With a white background, any black pixel sampled can only come from the line.
    window.setAutoFillBackground(true);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, Qt::white);
    window.setPalette(colours);
    line = new LineControl(&window);
    line->setObjectName("RLine(0)");
  }

  // Grabs the window afresh on each call, so a check sees the redraw made by the setter just
  // before it.
  bool black_at(int x, int y) { return window.grab().toImage().pixelColor(x, y) == Qt::black; }

  void TearDown() override {
    // Destroying the window here also destroys the line it owns, before the base tear-down runs.
    window_.reset();
    UiTest::TearDown();
  }

  // Destroyed before the fixture checks that no window is left.
  std::unique_ptr<QWidget> window_ = std::make_unique<QWidget>();
  QWidget& window = *window_;
  LineControl* line = nullptr;
};

TEST_F(LineControlTest, EndsAreQtPropertiesInTwips) {
  EXPECT_TRUE(line->setProperty("X1", 150));
  EXPECT_TRUE(line->setProperty("Y1", 300));
  EXPECT_TRUE(line->setProperty("X2", 1500));
  EXPECT_TRUE(line->setProperty("Y2", 450));
  EXPECT_EQ(line->x1(), 150);
  EXPECT_EQ(line->y1(), 300);
  EXPECT_EQ(line->x2(), 1500);
  EXPECT_EQ(line->y2(), 450);
  EXPECT_EQ(line->property("X2").toInt(), 1500);
}

TEST_F(LineControlTest, DrawsOnePixelBetweenItsEnds) {
  // At 15 twips to the pixel, 150 is 10 px, 600 is 40 px, 1500 is 100 px and 2250 is 150 px.
  line->setX1(150);  // 10 px
  line->setY1(600);  // 40 px
  line->setX2(1500);
  line->setY2(600);
  EXPECT_TRUE(black_at(10, 40));
  EXPECT_TRUE(black_at(60, 40));
  EXPECT_TRUE(black_at(100, 40));
  EXPECT_FALSE(black_at(60, 39));
  EXPECT_FALSE(black_at(60, 41));
  EXPECT_FALSE(black_at(120, 40));  // beyond X2

  line->setX2(2250);  // moving an end redraws it
  EXPECT_TRUE(black_at(120, 40));
}

TEST_F(LineControlTest, SpansItsParentWhenTheParentIsResized) {
  // The control fills its parent rather than only the box between its ends.
  EXPECT_EQ(line->geometry(), window.rect());
  window.show();
  window.resize(400, 300);
  EXPECT_EQ(line->geometry(), window.rect());
  line->setX1(0);
  line->setY1(px_to_twips(250));
  line->setX2(px_to_twips(390));
  line->setY2(px_to_twips(250));
  EXPECT_TRUE(black_at(380, 250));
}

TEST_F(LineControlTest, LetsTheMouseReachTheControlsBeneath) {
  auto* button = new QPushButton(&window);
  button->setGeometry(20, 20, 50, 30);
  line->raise();
  line->setX1(0);
  line->setY1(px_to_twips(35));
  line->setX2(px_to_twips(200));
  line->setY2(px_to_twips(35));
  window.show();
  // The line is raised above the button and crosses it, yet childAt still finds the button
  // beneath.
  EXPECT_EQ(window.childAt(40, 35), button);
}

}  // namespace
}  // namespace zarukusu::platform
