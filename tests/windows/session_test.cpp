// The session: what the person has done beyond the record, kept in one plain object that the
// windows decide from. Key sequences on the windows against the session they leave.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "windows/assembly/assembly_test.h"
#include "windows/calculation/form1.h"
#include "windows/session.h"

namespace zarukusu::testing {
namespace {

TEST(Session, NamesCountUpToTheLastNamedSlot) {
  Session session;
  EXPECT_EQ(session.variable_count(), 0);
  session.set_variable_name(4, "d");
  EXPECT_EQ(session.variable_count(), 5);
  session.set_variable_name(12, "z");
  session.set_variable_name(12, "");
  EXPECT_EQ(session.variable_count(), 5);
  EXPECT_EQ(session.variable_name(4), "d");
  // A slot past either end is a fault of the caller, never a read beyond the names.
  EXPECT_THROW(session.variable_name(13), std::out_of_range);
  EXPECT_THROW(session.set_variable_name(-1, "x"), std::out_of_range);
  EXPECT_THROW(session.choose_variable(13), std::out_of_range);
}

// A post from the keypad names the buttons as the keys are named; an opened equation shows
// each button again with the name it carries, a name hidden since included.
TEST(Session, PostsShowTheKeysNamesOrTheButtonsOwn) {
  Session session;
  session.set_variable_name(0, "a");
  session.set_variable_name(2, "c");
  session.post_variable_names();
  EXPECT_TRUE(session.button_shown(0));
  EXPECT_FALSE(session.button_shown(1));
  EXPECT_EQ(session.button_name(2), "c");

  session.set_variable_name(2, "");
  session.post_variable_names();
  EXPECT_FALSE(session.button_shown(2));
  EXPECT_EQ(session.button_name(2), "c");

  session.name_button(1, "b");
  session.post_button_names();
  for (int slot : {0, 1, 2}) EXPECT_TRUE(session.button_shown(slot)) << slot;
  EXPECT_EQ(session.button_name(1), "b");
  EXPECT_FALSE(session.button_shown(3));
}

TEST(Session, ButtonsKeepTheirNamesWhileHiddenAndTheOfferStepsOverHiddenOnes) {
  Session session;
  EXPECT_FALSE(session.offer_next_unknown());  // no button shown
  EXPECT_EQ(session.offered_unknown(), -1);
  for (const auto& [slot, name] : {std::pair{0, "a"}, {1, "b"}, {2, "c"}}) {
    session.post_button(slot, name);
  }
  session.post_button(1, {});  // b erased: hidden, its name kept for a later opening
  EXPECT_FALSE(session.button_shown(1));
  EXPECT_EQ(session.button_name(1), "b");

  std::vector<int> offered;
  for (int click = 0; click < 3; ++click) {
    ASSERT_TRUE(session.offer_next_unknown());
    offered.push_back(session.offered_unknown());
  }
  EXPECT_EQ(offered, (std::vector<int>{0, 2, 0}));
  EXPECT_EQ(session.offered_name(), "a");
  session.withdraw_offered_name();
  EXPECT_EQ(session.offered_name(), "");
  EXPECT_EQ(session.offered_unknown(), 0);  // the unknown stays; only its caption goes

  // The next offer was fixed among the buttons shown then: c hidden now stops it.
  session.post_button(2, {});
  EXPECT_FALSE(session.offer_next_unknown());
  EXPECT_EQ(session.offered_unknown(), 0);
  EXPECT_THROW(session.post_button(kVarSlots, "x"), std::out_of_range);
}

// A step a person takes: keys on the keypad, a button of either window, the mode's menu item.
using Step = std::function<void(Program&)>;

Step keypad(const Keys& keys) {
  return [keys](Program& p) { press_keys(p, keys); };
}
Step assembly_button(const char* name) {
  return [name](Program& p) { click(control<QPushButton>(p.form2(), name)); };
}
Step calculation_button(const char* name) {
  return [name](Program& p) { click(control<QPushButton>(p.form1(), name)); };
}
const Step kLeftSide = assembly_button("Command3");   // "左辺"
const Step kRightSide = assembly_button("Command2");  // "右辺"
const Step kTakeBack = assembly_button("Command7");   // "戻す"
const Step kMode = [](Program& p) { control<QAction>(p.form1(), "default").trigger(); };

// What the session holds once the steps are taken.
struct Expected {
  bool left = false, right = false, complete = false;
  QString digits = {};
  bool chosen = false;
  int chosen_slot = 0;
};

struct KeyCase {
  const char* name;
  std::vector<Step> steps;
  Expected expected;
};

class SessionKeysTest : public UiTest {};

TEST_F(SessionKeysTest, KeySequencesLeaveTheSessionTheyDescribe) {
  const Keys one_plus_two = keys({number("1"), {kPlus}, number("23")});
  const std::vector<KeyCase> cases = {
      {"digits being typed", {keypad(one_plus_two)}, {.digits = "23"}},
      {"an operator ends the number", {keypad(keys({number("12"), {kTimes}}))}, {}},
      {"a point is a digit typed", {keypad(keys({number("4"), {kPoint}}))}, {.digits = "4."}},
      {"the left side", {keypad(number("1")), kLeftSide}, {.left = true}},
      {"both sides",
       {keypad(number("1")), kLeftSide, keypad(number("2")), kRightSide},
       {.left = true, .right = true, .complete = true}},
      {"the right side first", {keypad(number("2")), kRightSide}, {.right = true}},
      {"taken back",
       {keypad(number("1")), kLeftSide, keypad(number("2")), kRightSide, kTakeBack},
       {}},
      {"the mode needs no left side",
       {kMode, keypad(number("2")), kRightSide},
       {.right = true, .complete = true}},
      {"the mode switched back wants the left side again",
       {keypad(number("1")), kLeftSide, kMode, kMode, keypad(number("2")), kRightSide},
       {.right = true}},
      {"a variable chosen on the calculation window",
       {keypad(number("1")), kLeftSide, keypad(keys({{variable("x", 0, 5)}})), kRightSide,
        calculation_button("hensu(0)")},
       {.left = true, .right = true, .complete = true, .chosen = true, .chosen_slot = 0}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Program program;
    program.start();
    for (const Step& step : c.steps) step(program);
    const Session& session = program.session();
    const Expected& e = c.expected;
    EXPECT_EQ(session.left_committed(), e.left);
    EXPECT_EQ(session.right_committed(), e.right);
    EXPECT_EQ(session.equation_complete(), e.complete);
    EXPECT_EQ(session.digits(), e.digits);
    EXPECT_EQ(session.variable_chosen(), e.chosen);
    EXPECT_EQ(session.chosen_variable(), e.chosen_slot);
    // The keypad draws the committed sides: "右辺" and "左辺" are grey once committed.
    EXPECT_EQ(control<QPushButton>(program.form2(), "Command2").isEnabled(), !e.right);
    EXPECT_EQ(control<QPushButton>(program.form2(), "Command3").isEnabled(),
              !e.left && !program.left_fixed());
  }
}

// The keypad's variable names are the session's: defined, renamed and counted there.
TEST_F(SessionKeysTest, VariableNamesLiveInTheSession) {
  Form2& keypad = program().form2();
  keypad.set_variable_name(0, "a");
  keypad.set_variable_name(3, "d");
  EXPECT_EQ(program().session().variable_name(3), "d");
  EXPECT_EQ(program().record().var_count, 4);
  EXPECT_EQ(element<QPushButton>(keypad, "kou", 3).text(), "d");
  keypad.set_variable_name(3, "");
  EXPECT_EQ(program().record().var_count, 1);
  EXPECT_EQ(element<QPushButton>(keypad, "kou", 3).text(), "");
}

}  // namespace
}  // namespace zarukusu::testing
