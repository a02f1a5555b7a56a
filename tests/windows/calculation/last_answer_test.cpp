// The last answer with no window: equations assembled on a window-less keypad, computed, and
// what the answer box, its tooltip and the history would show.

#include "windows/calculation/last_answer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/messages.h"
#include "support/ui_fixture.h"
#include "windows/assembly/paper_view.h"
#include "windows/session.h"

namespace zarukusu::testing {
namespace {

// Collects each message's text, ignoring the first argument, so tests can compare what would have
// been shown.
class RecordedMessages : public Messages {
 public:
  void show(std::string_view, std::string_view text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

// The variable slot every Desk names "x".
constexpr int kX = 0;

// A session with "x" in slot 0, an equation assembled on its keypad.
class Desk {
 public:
  // The variable is named before the keypad starts.
  Desk() {
    session.set_variable_name(kX, "x");
    keypad.start();
  }
  // Applies the keys in the given order, each key a call on the keypad.
  void press(const std::vector<std::function<void(Keypad&)>>& keys) {
    for (const auto& key : keys) key(keypad);
  }

  // Declaration order matters: the keypad is initialized with references to session and view, so
  // both must be constructed before it.
  Session session;
  PaperView view;
  Keypad keypad{session, view};
  RecordedMessages messages;
};

// One lambda per key, so an equation reads as a key list. digit builds a key for any digit.
const auto x = [](Keypad& k) { k.variable_key(kX); };
const auto times = [](Keypad& k) { k.operator_key(kOpMultiply); };
const auto divide = [](Keypad& k) { k.operator_key(kOpDivide); };
const auto minus = [](Keypad& k) { k.operator_key(kOpSubtract); };
const auto left = [](Keypad& k) { k.commit_left(); };
const auto right = [](Keypad& k) { k.commit_right(); };
std::function<void(Keypad&)> digit(int d) {
  return [d](Keypad& k) { k.digit_key(d); };
}

class LastAnswerTest : public UiTest {};

TEST_F(LastAnswerTest, SolvesTakesAKnownValueAndSaysWhenThereIsNoNumber) {
  Desk desk;
  desk.press({x, times, digit(2), left, digit(6), right});  // x・2 = 6
  LastAnswer& answer = desk.session.answer();
  Module1& record = desk.session.record();

  // With −1 as the unknown, nothing is computed: the call returns false and the text stays empty.
  EXPECT_FALSE(answer.compute_unknown(record, -1, desk.messages));  // no unknown offered
  EXPECT_EQ(answer.text(), "");

  EXPECT_TRUE(answer.compute_unknown(record, kX, desk.messages));
  EXPECT_EQ(answer.text(), "3");
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(answer.value(), 3);

  // After a value is set for x, computing gives that value, 5, rather than the solved 3.
  record.var_value[kX] = 5;  // a value of its own is the answer, not solved for
  EXPECT_TRUE(answer.compute_unknown(record, kX, desk.messages));
  EXPECT_EQ(answer.text(), "5");
  EXPECT_TRUE(desk.messages.texts.empty());

  // A NaN result is shown as "計算できません", not as a number.
  EXPECT_EQ(LastAnswer::value_text(std::numeric_limits<double>::quiet_NaN(), false),
            "計算できません");
}

TEST_F(LastAnswerTest, AnErrorShowsNoNumberAndNoRootKeepsTheOlderAnswer) {
  Desk division;
  // Dividing 1 by 0 still counts as computed, but nothing is answered. Exactly one message, the
  // divide-by-zero text, is shown.
  division.press({x, left, digit(1), divide, digit(0), right});  // x = 1/0
  LastAnswer& answer = division.session.answer();
  EXPECT_TRUE(answer.compute_unknown(division.session.record(), kX, division.messages));
  EXPECT_EQ(answer.text(), "計算できません");
  EXPECT_FALSE(answer.answered());
  EXPECT_EQ(division.messages.texts, std::vector<std::string>{std::string(kTextDivideByZero)});

  Desk squares;
  squares.press({x, times, x, left, digit(0), minus, digit(1), right});  // x・x = 0－1
  LastAnswer& none = squares.session.answer();
  // With x holding 2, computing shows "2". With the value back at 0, x is solved for; x·x = −1 has
  // no real root, so the call fails and the older "2" stays in view.
  squares.session.record().var_value[kX] = 2;
  ASSERT_TRUE(none.compute_unknown(squares.session.record(), kX, squares.messages));
  squares.session.record().var_value[kX] = 0;
  EXPECT_FALSE(none.compute_unknown(squares.session.record(), kX, squares.messages));
  EXPECT_TRUE(none.found_no_solution());
  EXPECT_FALSE(none.answered());
  EXPECT_EQ(none.text(), "2");  // the older answer stays in view
}

TEST_F(LastAnswerTest, TheRightSideAlone) {
  Desk desk;
  // switch_mode first puts entry on the right side only. Then 2 × 3 gives 6, with no roots text
  // because nothing is solved for.
  desk.press({[](Keypad& k) { k.switch_mode(); }, digit(2), times, digit(3), right});
  LastAnswer& answer = desk.session.answer();
  answer.compute_right_side(desk.session.record(), desk.messages);
  EXPECT_EQ(answer.text(), "6");
  EXPECT_EQ(answer.roots(), "");
  EXPECT_TRUE(answer.answered());
}

}  // namespace
}  // namespace zarukusu::testing
