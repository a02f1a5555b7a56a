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
  EXPECT_EQ(r.group_count, 0);  // staged above the closed groups, unseen by the engine
  EXPECT_EQ(r.group_func[1], kFnSin);
  EXPECT_EQ(r.group_first[1], 2);
  EXPECT_EQ(form2().state().group_cell[1], 1);
}

TEST_F(Form2FunctionTest, WaitingGroupsMoveUpForTheNewestOne) {
  press(keys({{kOpen}, number("1"), {kClose, kPlus, kSqrt, kLog}}));
  const Module1& r = record();
  EXPECT_EQ(r.group_count, 1);
  EXPECT_EQ(r.group_func[2], kFnLog);  // the innermost waits just above the closed group
  EXPECT_EQ(r.group_func[3], kFnSqrt);
  EXPECT_EQ(r.group_first[2], 2);
  EXPECT_EQ(r.group_first[3], 2);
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
  EXPECT_EQ(record().group_count, 1);
}

TEST_F(Form2FunctionTest, NoGroupStartsInsideAGroupThatEndsInTheCurrentTerm) {
  // "(1＋2)sin(" would open a group in term 2, inside the group 1 … 2 that ends there.
  const ShownMessage refused{"エラー", "閉じた括弧の後には、先に演算子を入力してください"};
  press(keys({{kOpen}, number("1"), {kPlus}, number("2"), {kClose}}));
  const std::string before = dump();
  for (const Key& opening : {kSin, kOpen}) {
    press(opening);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.back(), refused);
    EXPECT_EQ(dump(), before);
    messages.clear();
  }

  // After an operator the next group follows the first.
  press(keys({{kTimes, kSin}, number("3"), {kClose}}));
  EXPECT_TRUE(messages.empty());
  const Module1& r = record();
  ASSERT_EQ(r.group_count, 2);
  EXPECT_EQ(r.group_first[2], 3);
  EXPECT_EQ(r.group_last[2], 3);

  // A group that began and ended in the current term is enclosed by the next one, as written.
  click("Command1");
  press(keys({{kSqrt}, number("4"), {kClose, kOpen}, number("5"), {kClose}}));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(r.group_count, 2);
}

}  // namespace
}  // namespace zarukusu::testing
