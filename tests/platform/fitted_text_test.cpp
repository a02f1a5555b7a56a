#include "platform/fitted_text.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

namespace zarukusu::platform {
namespace {

// A box of the value box's designed size, and texts from one that fits to one that fits only
// when the box widens.
TEST(FittedText, ShrinksThenWidensAndComesBack) {
  struct Case {
    const char* text;
    bool smaller;  // shown at a smaller size than the designed one
    bool wider;    // the control had to widen
  };
  const Case cases[] = {
      {"0.5", false, false},
      {"-1.2345678901234", true, false},
      {"-1.23456789012345E+20 -1.23456789012345E+20 -1.23456789012345E+20", true, true},
      {"2", false, false},
  };
  QWidget window;
  QLabel label(&window);
  QLineEdit box(&window);
  QFont font = label.font();
  font.setPointSizeF(12);
  for (QWidget* control : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&box)}) {
    control->setFont(font);
    control->resize(89, 25);
  }
  keep_text_fitted(box);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    label.setText(QString::fromUtf8(c.text));
    fit_text(label);
    box.setText(QString::fromUtf8(c.text));
    EXPECT_LE(text_width_needed(label), text_room(label));
    EXPECT_LE(text_width_needed(box), text_room(box));
    EXPECT_EQ(label.font().pointSizeF() < 12, c.smaller);
    EXPECT_EQ(box.font().pointSizeF() < 12, c.smaller);
    EXPECT_EQ(label.width() > 89, c.wider);
    EXPECT_EQ(box.width() > 89, c.wider);
    EXPECT_GE(box.font().pointSizeF(), kSmallestFitPoints);
  }
}

}  // namespace
}  // namespace zarukusu::platform
