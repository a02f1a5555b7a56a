// One step back: afterwards the window shows and holds exactly what it would had the erased
// keys never been pressed.

#include <ostream>
#include <string>

#include "windows/assembly/assembly_test.h"
#include "windows/program.h"

namespace zarukusu::testing {
namespace {

// Each case presses keys, clicks Command5 (captioned "一つ戻る") steps times, then presses then; the
// resulting window must equal a fresh program that only pressed same_as, so an empty same_as means
// the untouched starting window.
struct StepBackCase {
  const char* name;
  Keys keys;
  int steps;     // clicks of "一つ戻る"
  Keys then;     // keys pressed afterwards
  Keys same_as;  // keys that give the same window on a fresh program
};

// Cases are named by their names in test output.
void PrintTo(const StepBackCase& c, std::ostream* out) {
  *out << c.name;
}

class Form2StepBackTest : public AssemblyTest,
                          public ::testing::WithParamInterface<StepBackCase> {};

// The expected dump comes from a separate fresh Program, so it cannot be coloured by anything the
// fixture's own program has done; no message may appear at any point in the sequence.
TEST_P(Form2StepBackTest, LeavesTheWindowAsIfTheErasedKeysWereNeverPressed) {
  const StepBackCase& c = GetParam();
  Program fresh;
  press_keys(fresh, c.same_as);
  const std::string expected = dump(fresh);

  press(c.keys);
  // Each click takes one step. For "2+3" the first click empties the current term and leaves the
  // window of "2+". The second click withdraws term 1 together with its operator and leaves the
  // empty start.
  for (int i = 0; i < c.steps; ++i) click("Command5");
  press(c.then);
  EXPECT_EQ(dump(), expected);
  EXPECT_TRUE(messages.empty());
}

// In the last case, twelve "1+" pairs and a final "1" make 13 terms. Thirteen clicks reach the
// empty start: one empties the last term, and each of the other twelve removes one "1+".
const StepBackCase kStepBackCases[] = {
    {"OnlyTermIsEmptied", number("5"), 1, {}, {}},
    {"DecimalIsEmptied", number("12.5"), 1, {}, {}},
    {"OperatorGoesWithThePreviousTerm", keys({number("2"), {kPlus}}), 1, {}, {}},
    {"DigitsOfTheCurrentTermGo",
     keys({number("2"), {kPlus}, number("3")}),
     1,
     {},
     keys({number("2"), {kPlus}})},
    {"TwoStepsErasePastTheOperator", keys({number("2"), {kPlus}, number("3")}), 2, {}, {}},
    {"NextDigitStartsANewNumber", keys({number("2"), {kPlus}, number("3")}), 1, number("5"),
     keys({number("2"), {kPlus}, number("5")})},
    {"OpenGroupIsWithdrawnWithItsTerm",
     keys({number("2"), {kTimes, kSin}, number("3"), {kPlus}}),
     1,
     {},
     keys({number("2"), {kTimes}})},
    {"GroupClosedInTheCurrentTermIsOpenAgain",
     keys({number("2"), {kTimes, kSin}, number("3"), {kPlus}, number("4"), {kClose}}),
     1,
     {},
     keys({number("2"), {kTimes, kSin}, number("3"), {kPlus}})},
    {"ClosedGroupIsWithdrawnAcrossTerms",
     keys({{kOpen}, number("1"), {kPlus}, number("2"), {kClose, kTimes}, number("3")}),
     2,
     {},
     keys({{kOpen}, number("1"), {kPlus}})},
    {"FractionRecordsAreGivenBack",
     keys({number("1"), {kDivide, kSin}, number("2"), {kClose, kPlus}, number("3")}),
     2,
     {},
     keys({number("1"), {kDivide}})},
    {"DivisionChainIsShortened",
     keys({number("6"), {kDivide}, number("2"), {kDivide}, number("3")}),
     2,
     {},
     keys({number("6"), {kDivide}})},
    {"PowerEndIsTakenBack",
     keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd}}),
     1,
     {},
     keys({number("2"), {kPowerStart}})},
    {"ExponentCanBeTypedAgain", keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd}}), 1,
     keys({number("4"), {kPowerEnd, kPlus}, number("1")}),
     keys({number("2"), {kPowerStart}, number("4"), {kPowerEnd, kPlus}, number("1")})},
    {"PlaceholderOfAPowerIsErased",
     keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd, kPlus}, number("4")}),
     2,
     {},
     keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd}})},
    {"WholeLongExpression",
     keys({repeat(keys({number("1"), {kPlus}}), 12), number("1")}),
     13,
     {},
     {}},
};

// The generator turns each case's name into the test name, so every name must be made only of
// letters and digits, as these are.
INSTANTIATE_TEST_SUITE_P(Cases, Form2StepBackTest, ::testing::ValuesIn(kStepBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With the only term emptied there is nothing left to step back over. Command5 and Command4 (the
// "変数" key) both end up disabled, and term 1's recorded value is 0.
TEST_F(Form2StepBackTest, EmptyingTheFirstTermDisablesStepBackAndVariable) {
  press(number("5"));
  click("Command5");
  EXPECT_TRUE(term(1).text().isEmpty());
  EXPECT_EQ(record().buffer.term_value[1], 0);
  EXPECT_FALSE(button("Command5").isEnabled());
  EXPECT_FALSE(button("Command4").isEnabled());
}

// Command1 is "式を消す". The handler is called directly because a click on a disabled button would do
// nothing and so would test nothing. The dump must stay as the clear left it.
TEST_F(Form2StepBackTest, ReachesNoFurtherBackThanTheLastClear) {
  press(keys({number("1"), {kDivide}, number("2"), {kPlus}, number("3")}));
  click("Command1");
  const std::string cleared = dump();
  form2().Command5_Click();  // the button itself is disabled now
  EXPECT_EQ(dump(), cleared);
}

// Term 2 was the exponent label when the step back abandoned it. Once it is reused as an ordinary
// term, its font must match that of term 3, which was never used.
TEST_F(Form2StepBackTest, AbandonedExponentLabelIsOfNormalSizeWhenUsedAgain) {
  press(keys({number("2"), {kPowerStart}}));
  click("Command5");  // back to term 1, "2" and "(" gone
  press(keys({number("2"), {kPlus}}));
  EXPECT_EQ(term(2).font(), term(3).font());  // the next label, never used
}

}  // namespace
}  // namespace zarukusu::testing
