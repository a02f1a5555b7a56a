// The keypad with no window: key sequences against the session they leave, the rows a commit
// hands on and the equation it posts.

#include "windows/assembly/keypad.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "support/ui_fixture.h"
#include "windows/assembly/paper_view.h"
#include "windows/session.h"

namespace zarukusu::testing {
namespace {

using Step = std::function<void(Keypad&)>;

// '.' maps to key 10, the point key; '0' to '9' map to keys 0 to 9.
Step typed(const char* digits) {
  return [digits](Keypad& keypad) {
    for (const char* c = digits; *c != '\0'; ++c) keypad.digit_key(*c == '.' ? 10 : *c - '0');
  };
}
Step op(int code) {
  return [code](Keypad& keypad) { keypad.operator_key(code); };
}
Step fn(int code) {
  return [code](Keypad& keypad) { keypad.function_key(code); };
}
const Step kVariableA = [](Keypad& keypad) { keypad.variable_key(0); };
const Step kLeft = [](Keypad& keypad) { keypad.commit_left(); };
const Step kRight = [](Keypad& keypad) { keypad.commit_right(); };
const Step kTakeBack = [](Keypad& keypad) { keypad.take_back(); };
const Step kMode = [](Keypad& keypad) { keypad.switch_mode(); };
const Step kStepBack = [](Keypad& keypad) { keypad.step_back(); };

// The defaults describe a session with nothing committed, one empty term, no rows, nothing posted
// and no message; each case names only the fields it changes.
struct Expected {
  bool left = false, right = false, complete = false, left_fixed = false;
  QString digits = {};
  int terms = 1;      // terms of the side being built
  QString term = {};  // the text of its current term
  QString right_row = {}, left_row = {};
  // The posted equation as a left and right text pair, absent when nothing was posted.
  std::optional<std::pair<QString, QString>> posted = {};
  std::size_t messages = 0;
};

struct KeyCase {
  const char* name;
  std::vector<Step> steps;
  Expected expected;
};

class KeypadTest : public UiTest {};

// Every case gets a fresh Session, PaperView and Keypad, with start() called before any key and
// the messages cleared, so no case sees another's state.
TEST_F(KeypadTest, KeySequencesLeaveTheSessionTheyDescribe) {
  const std::vector<KeyCase> cases = {
      {"digits being typed",
       {typed("1"), op(kOpAdd), typed("23")},
       {.digits = "23", .terms = 2, .term = "23"}},
      {"a point is a digit typed", {typed("4.")}, {.digits = "4.", .term = "4."}},
      {"an operator ends the number", {typed("12"), op(kOpMultiply)}, {.terms = 2}},
      {"one step back empties the term",
       {typed("1"), op(kOpAdd), typed("2"), kStepBack},
       {.terms = 2}},
      {"a variable replaces the term", {typed("7"), kVariableA}, {.digits = "7", .term = "a"}},
      {"the left side", {typed("1"), kLeft}, {.left = true, .left_row = "1"}},
      {"both sides post the equation",
       {typed("1"), kLeft, typed("2"), op(kOpMultiply), typed("3"), kRight},
       {.left = true,
        .right = true,
        .complete = true,
        .right_row = "2・3",
        .left_row = "1",
        .posted = {{"1", "2・3"}}}},
      {"a division lies in cells of its own",
       {typed("6"), op(kOpDivide), typed("2"), kRight},
       {.right = true, .right_row = "6/|2"}},
      {"the right side first", {typed("2"), kRight}, {.right = true, .right_row = "2"}},
      {"taken back",
       {typed("1"), kLeft, typed("2"), kRight, kTakeBack},
       {.right_row = "2", .left_row = "1", .posted = {{"1", "2"}}}},
      {"the mode needs no left side",
       {kMode, typed("2"), kRight},
       {.right = true,
        .complete = true,
        .left_fixed = true,
        .right_row = "2",
        .posted = {{"", "2"}}}},
      {"the mode switched back wants the left side again",
       {typed("1"), kLeft, kMode, kMode, typed("2"), kRight},
       {.right = true, .right_row = "2", .left_row = "1"}},
      {"an empty left side is the value sought",
       {kLeft},
       {.left_fixed = true, .posted = {{"解", ""}}}},
      {"a group left open is not committed",
       {fn(kFnSin), typed("3"), kRight},
       {.digits = "3", .term = "sin(3", .messages = 1}},
      {"a closing bracket wants an operator next",
       {fn(kFnBracket), typed("3"), fn(kFnClose), typed("4")},
       {.term = "(3)", .messages = 1}},
      {"a number beyond the float's range starts the term afresh",
       {typed("999999999999999999999999999999999999999")},
       {.messages = 1}},
  };
  // Unlike the window tests, this loop checks the session, view and record directly, with no
  // widget involved.
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    Session session;
    session.set_variable_name(0, "a");
    PaperView view;
    Keypad keypad(session, view);
    keypad.start();
    for (const Step& step : c.steps) step(keypad);

    const Expected& e = c.expected;
    const Module1& record = session.record();
    EXPECT_EQ(session.left_committed(), e.left);
    EXPECT_EQ(session.right_committed(), e.right);
    EXPECT_EQ(record.left_fixed == kTrue, e.left_fixed);
    EXPECT_EQ(session.equation_complete(), e.complete);
    EXPECT_EQ(session.digits(), e.digits);
    EXPECT_EQ(record.buffer.term_count, e.terms);
    EXPECT_EQ(keypad.term_text(e.terms), e.term);
    EXPECT_EQ(view.right_row, e.right_row);
    EXPECT_EQ(view.left_row, e.left_row);
    EXPECT_EQ(view.posted, e.posted);
    EXPECT_EQ(messages.size(), e.messages);
  }
  // Keys pressed and sides committed, and still no window anywhere.
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// What a key computes reaches the record as the engine reads it: values, variables, operators.
TEST_F(KeypadTest, TheBufferHoldsTheSideAsKeyed) {
  // Variable a has value 2.5, so term 2's value can be told apart from a link alone.
  Session session;
  session.set_variable_name(0, "a");
  session.record().var_value[0] = 2.5;
  PaperView view;
  Keypad keypad(session, view);
  keypad.start();
  for (const Step& step :
       {typed("12"), op(kOpAdd), kVariableA, op(kOpPowerStart), typed("2"), op(kOpPowerEnd)}) {
    step(keypad);
  }
  // Keying 12 + a ^( 2 )^ gives: term 1 with value 12 and op add; term 2 with link 1, value 2.5
  // and op power start; term 3 with value 2 and op power end; and term 4, the placeholder now
  // current.
  const Side& buffer = session.record().buffer;
  ASSERT_EQ(buffer.term_count, 4);
  EXPECT_EQ(buffer.term_value[1], 12);
  EXPECT_EQ(buffer.term_op[1], kOpAdd);
  EXPECT_EQ(buffer.term_var[2], 1);
  EXPECT_EQ(buffer.term_value[2], 2.5);
  EXPECT_EQ(buffer.term_op[2], kOpPowerStart);
  EXPECT_EQ(buffer.term_value[3], 2);
  EXPECT_EQ(buffer.term_op[3], kOpPowerEnd);
  // The power's placeholder takes no digits.
  EXPECT_FALSE(keypad.number_keys_enabled());
  EXPECT_EQ(keypad.finished_expression_text(), "12＋a^(2)");
}

}  // namespace
}  // namespace zarukusu::testing
