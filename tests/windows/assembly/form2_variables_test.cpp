// The variable keys of the assembly window, "変数" and the hidden evaluation command.

#include <QLabel>
#include <ostream>
#include <string>
#include <vector>

#include "platform/events.h"
#include "windows/calculation/form1.h"
#include "windows/variables/variables_test.h"

namespace zarukusu::testing {
namespace {

// Slots 0 and 1 hold a = 2.5 and b = 4 for every case.
class Form2VariablesTest : public VariablesTest {
 protected:
  // The base SetUp must run first; naming slots 0 and 1 also makes var_count 2, which
  // VariableCountFollowsTheNamedKeys relies on.
  void SetUp() override {
    VariablesTest::SetUp();
    name_slot(0, "a", 2.5f);
    name_slot(1, "b", 4);
  }
};

// link is term_var of the current term: slot 0 gives 1, slot 1 gives 2, and a plain number gives
// 0. digits is the digit string the window still holds, which a variable does not clear.
struct PlacingCase {
  const char* name;
  Keys keys;
  const char* shown;  // the current term label
  float value;        // of the current term
  int link;           // term_var of the current term
  const char* digits;
  std::uint8_t entry_kind;
};

void PrintTo(const PlacingCase& c, std::ostream* out) {
  *out << c.name;
}

class Form2PlacingTest : public Form2VariablesTest,
                         public ::testing::WithParamInterface<PlacingCase> {};

// The current term is read from term_count, since the cases end on different terms; after every
// placement the "変数" key (Command4) must be enabled.
TEST_P(Form2PlacingTest, ShowsTheNameAndTakesTheValueAndLink) {
  const PlacingCase& c = GetParam();
  press(c.keys);
  const int t = record().buffer.term_count;
  EXPECT_EQ(term(t).text(), QString::fromUtf8(c.shown));
  EXPECT_FLOAT_EQ(record().buffer.term_value[t], c.value);
  EXPECT_EQ(record().buffer.term_var[t], c.link);
  EXPECT_EQ(form2().digits(), c.digits);
  EXPECT_EQ(form2().state().entry_kind, c.entry_kind);
  EXPECT_TRUE(button("Command4").isEnabled());
  EXPECT_TRUE(messages.empty());
}

// "ReplacesTypedDigits" shows "a" while digits stays "23". In "DigitReplacesTheVariable" the link
// drops back to 0 and entry_kind to kEntryPlain.
const PlacingCase kPlacingCases[] = {
    {"OnAnEmptyTerm", var(0), "a", 2.5f, 1, "", kEntryVariable},
    {"ReplacesTypedDigits", keys({number("23"), var(0)}), "a", 2.5f, 1, "23", kEntryVariable},
    {"JoinsAFunctionOpening", keys({{kSin}, var(0)}), "sin(a", 2.5f, 1, "", kEntryVariable},
    {"JoinsDigitsTypedAfterAFunction", keys({{kSin}, number("2"), var(1)}), "sin(2b", 4, 2, "2",
     kEntryVariable},
    {"SecondVariableReplacesTheFirst", keys({var(0), var(1)}), "b", 4, 2, "", kEntryVariable},
    {"InTheSecondTerm", keys({number("3"), {kTimes}, var(1)}), "b", 4, 2, "", kEntryVariable},
    {"DigitReplacesTheVariable", keys({var(0), number("3")}), "3", 3, 0, "3", kEntryPlain},
    {"PointReplacesTheVariable", keys({var(0), {kPoint}}), ".", 0, 0, ".", kEntryPlain},
    // The whole text goes, the function's opening included.
    {"DigitAfterAFunctionAndVariable", keys({{kSin}, var(0), number("7")}), "7", 7, 0, "7",
     kEntryPlain},
};

INSTANTIATE_TEST_SUITE_P(Cases, Form2PlacingTest, ::testing::ValuesIn(kPlacingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Although the label loses "sin(" when 7 replaces a, the group record made by the sin key
// survives: group_count stays 1 with kFnSin, so ")" still closes it, giving "7)".
TEST_F(Form2VariablesTest, AGroupOpenedBeforeTheVariableStaysOpenWhenADigitReplacesIt) {
  press(keys({{kSin}, var(0), number("7"), {kClose}}));
  EXPECT_EQ(term(1).text(), "7)");
  EXPECT_EQ(record().buffer.group_count, 1);
  EXPECT_EQ(record().buffer.group_func[1], kFnSin);
}

// "(2)a" would put a in place of the 2 inside the brackets.
TEST_F(Form2VariablesTest, VariableKeyAfterAClosingBracketIsRefused) {
  // The refusal leaves the dump untouched. After "×" the same key is accepted, and the message
  // count staying at 1 shows no second refusal was raised.
  press(keys({{kOpen}, number("2"), {kClose}}));
  const std::string closed = dump();
  press(var(0));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back().text, "閉じた括弧の後には、先に演算子を入力してください");
  EXPECT_EQ(dump(), closed);
  EXPECT_EQ(term(1).text(), "(2)");

  press(keys({{kTimes}, var(0)}));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(term(2).text(), "a");
  EXPECT_EQ(record().buffer.term_var[2], 1);
}

// The term after ")乗終わり" is the power's placeholder, which the power's value overwrites: a
// variable there would be lost.
struct AfterPowerEndCase {
  const char* name;
  Keys keys;
};

void PrintTo(const AfterPowerEndCase& c, std::ostream* out) {
  *out << c.name;
}

class Form2AfterPowerEndTest : public Form2VariablesTest,
                               public ::testing::WithParamInterface<AfterPowerEndCase> {};

// The refusal is compared as a title and text pair. After "×" the list must still hold that single
// entry while the new current term takes b, link 2 and value 4.
TEST_P(Form2AfterPowerEndTest, VariableKeyIsRefusedUntilAnOperator) {
  press(GetParam().keys);
  const std::string ended = dump();
  press(var(0));
  const std::vector<ShownMessage> refusal = {
      {"エラー", "閉じた括弧の後には、先に演算子を入力してください"}};
  EXPECT_EQ(messages, refusal);
  EXPECT_EQ(dump(), ended);

  press(keys({{kTimes}, var(1)}));
  EXPECT_EQ(messages, refusal);
  const int t = record().buffer.term_count;
  EXPECT_EQ(term(t).text(), "b");
  EXPECT_EQ(record().buffer.term_var[t], 2);
  EXPECT_FLOAT_EQ(record().buffer.term_value[t], 4);
}

// The cases end the exponent in different ways: one term, several terms, inside an open group, and
// with a function key pressed after the power end.
const AfterPowerEndCase kAfterPowerEndCases[] = {
    {"OneTermExponent", keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd}})},
    {"SeveralTermExponent",
     keys({number("2"), {kPowerStart}, number("3"), {kPlus}, number("1"), {kPowerEnd}})},
    {"InsideAGroup", keys({{kOpen}, number("2"), {kPowerStart}, number("3"), {kPowerEnd}})},
    // A function opened in the placeholder does not make it a term of its own.
    {"AfterAFunctionKey", keys({number("2"), {kPowerStart}, number("3"), {kPowerEnd, kSin}})},
};

INSTANTIATE_TEST_SUITE_P(Cases, Form2AfterPowerEndTest, ::testing::ValuesIn(kAfterPowerEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only slots 0 and 1 are named, so key 2 is empty; a left click on it changes nothing, and the
// entry kind left by the sin key stays kEntryFunction.
TEST_F(Form2VariablesTest, EmptyKeyIgnoresALeftClick) {
  press(keys({{kSin}, number("2")}));
  const std::string before = dump();
  click_key(2);
  EXPECT_EQ(dump(), before);
  EXPECT_EQ(form2().state().entry_kind, kEntryFunction);
}

// a×b+1 with a = 2.5 and b = 4 gives 2.5·4+1 = 11, written into Label3.
TEST_F(Form2VariablesTest, VariableTermsAreEvaluatedWithTheirValues) {
  press(keys({var(0), {kTimes}, var(1), {kPlus}, number("1")}));
  form2().Command6_Click();
  EXPECT_EQ(control<QLabel>(form2(), "Label3").text(), "11");
}

// 1.5 ÷ 4 = 0.375 replaces the heading text and lands in calc_result, while both terms stay in the
// buffer.
TEST_F(Form2VariablesTest, HiddenCommandWritesTheValueIntoTheHeading) {
  auto& heading = control<QLabel>(form2(), "Label3");
  EXPECT_EQ(heading.text(), "式の組み立て");
  press(keys({number("1.5"), {kDivide}, number("4")}));
  form2().Command6_Click();
  EXPECT_EQ(heading.text(), "0.375");
  EXPECT_FLOAT_EQ(record().calc_result, 0.375f);
  // The expression is still there to be built on.
  EXPECT_EQ(record().buffer.term_count, 2);
  EXPECT_EQ(term(2).text(), "4");
}

// Slot 2 is empty, so a right click on key 3 is refused. No Form3 opens, edit_var_index keeps its
// value, and Form2 stays enabled.
TEST_F(Form2VariablesTest, RightButtonOnAKeyAfterAnEmptyOneIsRefused) {
  const std::int16_t editing = record().edit_var_index;
  click_key(3, Qt::RightButton);
  const std::vector<ShownMessage> refusal = {{"エラー", "左から順に選択してください"}};
  EXPECT_EQ(messages, refusal);
  EXPECT_EQ(windows().form3(), nullptr);
  EXPECT_EQ(record().edit_var_index, editing);
  EXPECT_TRUE(form2().isEnabled());
}

// The window is closed at the end of each pass, so the next pass's form3() must be a newly opened
// settings window; edit_var_index follows the clicked slot.
TEST_F(Form2VariablesTest, RightButtonOpensTheSettingsForItsSlot) {
  // The first free slot, a defined one, and the first key always.
  for (int slot : {2, 1, 0}) {
    SCOPED_TRACE(slot);
    click_key(slot, Qt::RightButton);
    Form3* window = form3();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(record().edit_var_index, slot);
    EXPECT_EQ(name_box(*window).currentText(), form2().variable_name(slot));
    window->close();
  }
  EXPECT_TRUE(messages.empty());
}

// Both names are erased first, leaving no named key at all.
TEST_F(Form2VariablesTest, FirstKeyOpensTheSettingsWhenNothingIsDefined) {
  form2().set_variable_name(1, {});
  form2().set_variable_name(0, {});
  click_key(0, Qt::RightButton);
  ASSERT_NE(form3(), nullptr);
  EXPECT_EQ(record().edit_var_index, 0);
}

// Neither the middle button nor a direct kou_MouseDown call with kLeftButton may open Form3.
TEST_F(Form2VariablesTest, OtherButtonsDoNotOpenTheSettings) {
  click_key(0, Qt::MiddleButton);
  form2().kou_MouseDown(1, kLeftButton);
  EXPECT_EQ(windows().form3(), nullptr);
  // The left click still places the variable.
  click_key(1, Qt::LeftButton);
  EXPECT_EQ(term(1).text(), "b");
}

// var_count is the highest named slot plus one. Slots 0 and 1 give 2; naming slot 5 gives 6;
// erasing slot 1 keeps 6; erasing slot 5 leaves slot 0 as the highest, so 1.
TEST_F(Form2VariablesTest, VariableCountFollowsTheNamedKeys) {
  EXPECT_EQ(record().var_count, 2);
  // A name written past a gap counts up to it; erasing the last name counts back to the one
  // before the gap.
  form2().set_variable_name(5, "e");
  EXPECT_EQ(record().var_count, 6);
  form2().set_variable_name(1, {});
  EXPECT_EQ(record().var_count, 6);
  form2().set_variable_name(5, {});
  EXPECT_EQ(record().var_count, 1);
}

// b×3 = 4·3 = 12, both in calc_result and in the value Form4 was opened with.
TEST_F(Form2VariablesTest, VariableButtonEvaluatesAndOpensTheSubstitutionWindow) {
  press(keys({var(1), {kTimes}, number("3")}));
  click("Command4");
  Form4* window = form4();
  ASSERT_NE(window, nullptr);
  EXPECT_FLOAT_EQ(record().calc_result, 12);
  EXPECT_FLOAT_EQ(window->value(), 12);
  // Without blocking: both other windows stay usable.
  EXPECT_TRUE(form2().isEnabled());
  EXPECT_TRUE(program().form1().isEnabled());
  EXPECT_FALSE(window->isModal());
}

// Slots from 2 up are named 'c', 'd' and so on with value 1 until var_count reaches kVarSlots.
// calc_result is preset to -1 so that any evaluation would show as a change.
TEST_F(Form2VariablesTest, VariableButtonRefusesWhenEverySlotIsInUse) {
  for (int v = 2; v < kVarSlots; ++v) name_slot(v, QString(QChar('c' + v - 2)), 1);
  ASSERT_EQ(record().var_count, kVarSlots);
  press(keys({number("2"), {kTimes}, number("3")}));
  record().calc_result = -1;
  click("Command4");
  const std::vector<ShownMessage> refusal = {{"エラー", "変数はこれ以上定義できません"}};
  EXPECT_EQ(messages, refusal);
  EXPECT_EQ(windows().form4(), nullptr);
  EXPECT_FLOAT_EQ(record().calc_result, -1) << "the expression was evaluated all the same";
  // The right button still edits a slot.
  click_key(12, Qt::RightButton);
  EXPECT_NE(form3(), nullptr);
}

}  // namespace
}  // namespace zarukusu::testing
