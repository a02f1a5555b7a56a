// Function and bracket keys: what they show and stage, and the closing bracket refused.

#include "windows/assembly/assembly_test.h"

namespace zarukusu::testing {
namespace {

class Form2FunctionTest : public AssemblyTest {};

TEST_F(Form2FunctionTest, FunctionKeyIsAppendedAndStagesItsGroup) {
  press(keys({number("2"), {kPlus}, number("3"), {kSin}}));
  EXPECT_EQ(term(2).text(), "3sin(");
  EXPECT_TRUE(form2().digits().isEmpty());
  EXPECT_EQ(form2().state().entry_kind, kEntryFunction);
  EXPECT_EQ(form2().state().groups_opened, 1);
  const Module1& r = record();
  EXPECT_EQ(r.buffer.group_count, 0);  // staged above the closed groups, unseen by the engine
  EXPECT_EQ(r.buffer.group_func[1], kFnSin);
  EXPECT_EQ(r.buffer.group_first[1], 2);
  EXPECT_EQ(form2().state().group_cell[1], 1);
}

TEST_F(Form2FunctionTest, WaitingGroupsMoveUpForTheNewestOne) {
  press(keys({{kOpen}, number("1"), {kClose, kPlus, kSqrt, kLog}}));
  const Module1& r = record();
  EXPECT_EQ(r.buffer.group_count, 1);
  EXPECT_EQ(r.buffer.group_func[2], kFnLog);  // the innermost waits just above the closed group
  EXPECT_EQ(r.buffer.group_func[3], kFnSqrt);
  EXPECT_EQ(r.buffer.group_first[2], 2);
  EXPECT_EQ(r.buffer.group_first[3], 2);
  EXPECT_EQ(form2().state().group_cell[2], 2);
  EXPECT_EQ(form2().state().group_cell[3], 2);
}

TEST_F(Form2FunctionTest, ClosingBracketWithoutAnOpenGroupIsRefused) {
  const std::vector<ShownMessage> refused = {{"エラー", "閉じる括弧がありません"}};
  const std::string fresh = dump();
  press(kClose);
  EXPECT_EQ(messages, refused);
  EXPECT_EQ(dump(), fresh);

  press(keys({{kOpen}, number("1"), {kClose}}));
  EXPECT_EQ(messages, refused);
  const std::string closed = dump();
  press(kClose);
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages.back(), refused.front());
  EXPECT_EQ(dump(), closed);
  EXPECT_EQ(term(1).text(), "(1)");
  EXPECT_EQ(record().buffer.group_count, 1);
}

// A closing bracket ends its term: a number would replace the last term inside the group
// ("(1＋2)5" would be 1＋5), and a group opened there would wrap that term or cut into the group.
TEST_F(Form2FunctionTest, AfterAClosingBracketOnlyAnotherOneOrAnOperatorIsTaken) {
  const ShownMessage refused{"エラー", "閉じた括弧の後には、先に演算子を入力してください"};
  struct Case {
    const char* name;
    Keys closed;
  };
  const Case cases[] = {
      {"a group over two terms", keys({{kOpen}, number("1"), {kPlus}, number("2"), {kClose}})},
      {"a group within the term", keys({{kSqrt}, number("4"), {kClose}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    click("Command1");
    press(c.closed);
    const std::string closed = dump();
    const QString shown = term(record().buffer.term_count).text();
    for (const Key& key : {digit(5), kPoint, kSin, kOpen}) {
      press(key);
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages.back(), refused);
      EXPECT_EQ(dump(), closed);
      EXPECT_EQ(term(record().buffer.term_count).text(), shown);
      messages.clear();
    }
    // One step back returns to the start of the term, where digits are taken again.
    click("Command5");
    press(digit(5));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(term(record().buffer.term_count).text().right(1), "5");
  }

  // Brackets close one after another; after an operator the next term takes keys again.
  click("Command1");
  press(keys({{kOpen, kSqrt}, number("9"), {kClose, kClose, kTimes, kSin}, number("3"), {kClose}}));
  EXPECT_TRUE(messages.empty());
  const Module1& r = record();
  ASSERT_EQ(r.buffer.group_count, 3);
  EXPECT_EQ(r.buffer.group_func[1], kFnSqrt);
  EXPECT_EQ(r.buffer.group_func[2], kFnBracket);
  EXPECT_EQ(r.buffer.group_first[3], 2);
  EXPECT_EQ(r.buffer.group_last[3], 2);
  EXPECT_FLOAT_EQ(r.buffer.term_value[1], 9);
  EXPECT_FLOAT_EQ(r.buffer.term_value[2], 3);
}

}  // namespace
}  // namespace zarukusu::testing
