// The settings window reads full-width numbers in the value, the power of ten and a
// favourite's value as their ASCII forms.

#include <QAction>
#include <QByteArray>
#include <string>
#include <vector>

#include "windows/full_width_inputs.h"
#include "windows/variables/variables_test.h"

namespace zarukusu::testing {
namespace {

// Checks that full-width digits, signs and points typed into the settings window's mantissa and
// power boxes, and into the favourites editor's value box, are stored as the numbers their ASCII
// forms would give. Every case runs once for each entry of kInputWays, so one test covers each way
// of entering text. enter() clears and focuses a box, hands the text to the way, and fails if the
// box ends up holding anything else. The entries of kFullWidthInputs are added with power "０", so
// each typed form must give its listed value unchanged.
class Form3FullWidthTest : public VariablesTest {
 protected:
  // The box emptied and `text` entered the way `way` enters it.
  static void enter(const InputWay& way, QLineEdit& box, const char* text) {
    box.clear();
    box.setFocus();
    way.enter(box, QString::fromUtf8(text));
    ASSERT_EQ(box.text(), QString::fromUtf8(text)) << "the box refused a key";
  }
};

TEST_F(Form3FullWidthTest, ValueAndPowerReadFullWidthNumbers) {
  struct Case {
    const char* mantissa;
    const char* power;
    float value;
  };
  std::vector<Case> cases = {
      {"１．５", "３", 1500.0F}, {"２", "－２", 0.02F}, {"１６", "＋１", 160.0F}};
  for (const FullWidthInput& input : kFullWidthInputs) {
    // With power zero the stored value is the mantissa itself, input.value × 10^0.
    cases.push_back({input.typed, "０", static_cast<float>(input.value)});
  }
  for (const InputWay& way : kInputWays) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(way.name) + " " + c.mantissa + " × 10^" + c.power);
      click_key(0, Qt::RightButton);
      Form3* window = form3();
      ASSERT_NE(window, nullptr);
      type(name_box(*window), "a");
      enter(way, box(*window, "Text1"), c.mantissa);
      enter(way, box(*window, "Text2"), c.power);
      click(*window, "Command2");
      // The window is gone only when OK accepted both boxes.
      ASSERT_EQ(windows().form3(), nullptr);
      EXPECT_EQ(record().var_value[0], c.value);
      EXPECT_TRUE(messages.empty());
    }
  }
}

TEST_F(Form3FullWidthTest, AFavouritesValueReadsFullWidthNumbers) {
  for (const InputWay& way : kInputWays) {
    SCOPED_TRACE(way.name);
    // Starting each round from an empty favourites file makes the expected bytes exactly the one
    // line Command1 adds in this round.
    write_file({});
    click_key(0, Qt::RightButton);
    Form3* window = form3();
    ASSERT_NE(window, nullptr);
    choose_item(control<QAction>(*window, "set"));
    type(box(*window, "Text4"), "g");
    type(box(*window, "Text5"), "gravity");
    enter(way, box(*window, "Text6"), "９．８");
    click(*window, "Command1");
    EXPECT_EQ(file_bytes(), QByteArray("\"g\",\"gravity\",9.8\r\n"));
    // Closing the window and clearing messages lets the next way start from a clean state.
    window->close();
    messages.clear();
  }
}

}  // namespace
}  // namespace zarukusu::testing
