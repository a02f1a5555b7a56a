// The value box reads full-width digits, point, signs and "Ｅ" as their ASCII forms.

#include <string>

#include "windows/calculation/calculation_test.h"
#include "windows/full_width_inputs.h"

namespace zarukusu {
namespace {

class Form1FullWidthTest : public testing::CalculationTest {};

TEST_F(Form1FullWidthTest, TheValueBoxReadsFullWidthNumbers) {
  define(0, "a", 0);
  define(1, "b", 0);
  set_equation("a", "b * 2");
  offer_unknown(0);
  for (const testing::InputWay& way : testing::kInputWays) {
    for (const testing::FullWidthInput& input : testing::kFullWidthInputs) {
      SCOPED_TRACE(std::string(way.name) + " " + input.typed);
      choose(1);
      text1().clear();
      way.enter(text1(), QString::fromUtf8(input.typed));
      ASSERT_EQ(text1().text(), QString::fromUtf8(input.typed)) << "the box refused a key";
      press_enter();
      const auto value = static_cast<float>(input.value);
      EXPECT_EQ(record().var_value[1], value);
      EXPECT_EQ(answer(), Form1::value_text(value * 2));
      EXPECT_EQ(history().back(),
                "b=" + Form1::value_text(value) + "→a=" + Form1::value_text(value * 2));
      EXPECT_TRUE(take_messages().isEmpty());
    }
  }
}

TEST_F(Form1FullWidthTest, AFullWidthValueEqualToTheStoredOneChangesNothing) {
  // d follows b; typing b's own value in full width is no new value, so d is not recomputed.
  define(0, "a", 0);
  define(1, "b", 16);
  define_dependent(2, "d", "b * 3");
  set_equation("a", "b + d");
  record().var_expr[2].term_value[1] = 5;  // what d's expression holds for b until b changes
  offer_unknown(0);
  choose(1);
  text1().clear();
  testing::commit_input(text1(), QStringLiteral("１６"));
  press_enter();
  EXPECT_EQ(record().var_value[1], 16.0F);
  EXPECT_EQ(record().var_value[2], 48.0F);
  EXPECT_EQ(record().var_expr[2].term_value[1], 5.0F);
}

}  // namespace
}  // namespace zarukusu
