// Number entry: what the term label shows, what the term is worth, and the overflow.

#include <ostream>
#include <string>

#include "windows/assembly/assembly_test.h"

namespace zarukusu::testing {
namespace {

struct EntryCase {
  const char* name;
  Keys keys;
  const char* shown;   // the current term label
  float value;         // of the current term
  const char* digits;  // the hidden digit string
};

// Cases are named by their names in test output.
void PrintTo(const EntryCase& c, std::ostream* out) {
  *out << c.name;
}

class Form2NumberEntryTest : public AssemblyTest,
                             public ::testing::WithParamInterface<EntryCase> {};

TEST_P(Form2NumberEntryTest, ShowsTheKeysAndReadsTheLeadingNumber) {
  const EntryCase& c = GetParam();
  press(c.keys);
  const int t = record().buffer.term_count;
  EXPECT_EQ(term(t).text(), QString::fromUtf8(c.shown));
  EXPECT_FLOAT_EQ(record().buffer.term_value[t], c.value);
  EXPECT_EQ(form2().digits(), c.digits);
  EXPECT_EQ(record().buffer.term_var[t], 0);
  EXPECT_TRUE(messages.empty());
}

const EntryCase kEntryCases[] = {
    {"Decimal", number("12.5"), "12.5", 12.5f, "12.5"},
    {"SecondPointEndsTheNumber", number("12.5.7"), "12.5.7", 12.5f, "12.5.7"},
    {"LonePointIsZero", number("."), ".", 0, "."},
    {"PointFirst", number(".5"), ".5", 0.5f, ".5"},
    {"LeadingZeros", number("007"), "007", 7, "007"},
    {"DigitsBeforeAFunctionNoLongerCount", keys({number("2"), {kSin}, number("3")}), "2sin(3", 3,
     "3"},
    {"SecondTermAfterAnOperator", keys({number("4"), {kTimes}, number("0.25")}), "0.25", 0.25f,
     "0.25"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Form2NumberEntryTest, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form2NumberEntryTest, LargestRunOfNinesThatFitsAFloatIsAccepted) {
  const QString nines(38, '9');
  press(number(nines.toStdString()));
  EXPECT_EQ(term(1).text(), nines);
  EXPECT_EQ(form2().digits(), nines);
  EXPECT_FLOAT_EQ(record().buffer.term_value[1], 1e38f);
  EXPECT_TRUE(messages.empty());
}

TEST_F(Form2NumberEntryTest, FirstDigitEnablesStepBackAndVariableButtons) {
  EXPECT_FALSE(button("Command5").isEnabled());
  EXPECT_FALSE(button("Command4").isEnabled());
  press(digit(3));
  EXPECT_TRUE(button("Command5").isEnabled());
  EXPECT_TRUE(button("Command4").isEnabled());
}

TEST_F(Form2NumberEntryTest, NumberBeyondTheFloatRangeIsAnOverflowThatDoesNotRepeat) {
  press(number(std::string(39, '9')));
  const std::vector<ShownMessage> overflow = {{"エラー", "オーバーフロー？"}};
  EXPECT_EQ(messages, overflow);
  EXPECT_TRUE(term(1).text().isEmpty());
  EXPECT_EQ(record().buffer.term_value[1], 0);
  EXPECT_TRUE(form2().digits().isEmpty());
  EXPECT_FALSE(button("Command5").isEnabled());

  // The window is usable: the next digit starts a new number, and nothing is reported again.
  press(digit(5));
  EXPECT_EQ(messages, overflow);
  EXPECT_EQ(term(1).text(), "5");
  EXPECT_EQ(record().buffer.term_value[1], 5);
}

TEST_F(Form2NumberEntryTest, OverflowEmptiesTheWholeTermWithTheGroupItOpened) {
  press(keys({number("1"), {kPlus}, {kSin}, number(std::string(39, '9'))}));
  ASSERT_EQ(messages.size(), 1u);

  // The label no longer shows "sin(", so no group is left open behind it.
  EXPECT_TRUE(term(2).text().isEmpty());
  EXPECT_EQ(record().buffer.term_value[2], 0);
  EXPECT_EQ(form2().state().groups_opened, 0);
  EXPECT_EQ(term(1).text(), "1");
  EXPECT_EQ(record().buffer.term_value[1], 1);
  press(kClose);
  EXPECT_EQ(messages.back().text, "閉じる括弧がありません");
}

}  // namespace
}  // namespace zarukusu::testing
