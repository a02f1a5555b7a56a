// The variable settings window: its design, how it opens and closes, accepting and erasing.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <ostream>
#include <string>

#include "platform/control_table.h"
#include "platform/twips.h"
#include "windows/calculation/form1.h"
#include "windows/variables/variables_test.h"

namespace zarukusu::testing {
namespace {

using platform::height_twips;
using platform::left_twips;
using platform::top_twips;

class Form3Test : public VariablesTest {
 protected:
  // Right clicks variable key `slot` and returns the settings window, or null, having already
  // failed the case, when it did not open.
  Form3* open(int slot) {
    click_key(slot, Qt::RightButton);
    return form3();
  }
  // The modal settings window disables both the assembly and the calculation window, so both must
  // be enabled again once it is gone.
  bool others_enabled() { return form2().isEnabled() && program().form1().isEnabled(); }
};

TEST_F(Form3Test, IsDesignedAndPlacedOverTheAssemblyWindow) {
  Form3* window = open(0);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->objectName(), "Form3");
  EXPECT_EQ(window->windowTitle(), "変数設定");
  EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  // The place is an offset from the assembly window, given in twips and converted to pixels: 1100
  // across and 2200 down.
  EXPECT_EQ(window->pos() - form2().pos(),
            QPoint(platform::twips_to_px(1100), platform::twips_to_px(2200)));

  auto* menu = window->findChild<QMenuBar*>()->findChild<QMenu*>("menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "メニュー");
  auto& item = control<QAction>(*window, "set");
  EXPECT_EQ(item.text(), "設定");
  EXPECT_TRUE(menu->actions().contains(&item));

  // The favourites editor waits hidden over the main fields; the cut window ends below the
  // erase button and above the editor's designed place.
  auto& editor = control<QGroupBox>(*window, "Frame1");
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(editor.title(), "よく使う変数の設定");
  EXPECT_TRUE(editor.font().bold());
  EXPECT_EQ(left_twips(&editor), 120);
  EXPECT_EQ(top_twips(&editor), 120);
  auto& erase = control<QPushButton>(*window, "Command4");
  const int client_height = platform::px_to_twips(client_area(*window).height());
  EXPECT_GE(client_height, top_twips(&erase) + height_twips(&erase));
  EXPECT_LT(client_height, 1920);

  EXPECT_EQ(control<QLabel>(*window, "Label4").text(), "×１０");
  EXPECT_TRUE(control<QLabel>(*window, "Label4").alignment().testFlag(Qt::AlignHCenter));
  EXPECT_EQ(box(*window, "Text2").text(), "0");
  // Three characters are enough for a power such as "-38" or "999".
  EXPECT_EQ(box(*window, "Text2").maxLength(), 3);
  EXPECT_EQ(control<QPushButton>(*window, "Command2").text(), "OK");
  EXPECT_EQ(erase.text(), "消去");
  EXPECT_EQ(control<QPushButton>(*window, "Command1").text(), "リストに追加");
  EXPECT_EQ(control<QPushButton>(*window, "Command3").text(), "Cancel");
}

TEST_F(Form3Test, DisablesBothWindowsUntilItClosesByOkTheCloseBoxOrEscape) {
  ASSERT_NE(open(0), nullptr);
  EXPECT_FALSE(form2().isEnabled());
  EXPECT_FALSE(program().form1().isEnabled());
  click(*form3(), "Command2");
  EXPECT_EQ(windows().form3(), nullptr);
  EXPECT_TRUE(others_enabled());

  Form3* window = open(0);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(others_enabled());
  window->close();
  EXPECT_EQ(windows().form3(), nullptr);
  EXPECT_TRUE(others_enabled());

  window = open(0);
  ASSERT_NE(window, nullptr);
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_EQ(windows().form3(), nullptr);
  EXPECT_TRUE(others_enabled());
}

TEST_F(Form3Test, EachOpeningLoadsAFreshWindow) {
  Form3* window = open(0);
  ASSERT_NE(window, nullptr);
  // Showing the editor and typing a power of 5 leave marks that a reused window would still carry;
  // the reopened window must have the editor hidden and the power back at "0".
  window->set_Click();
  type(box(*window, "Text2"), "5");
  window->close();

  window = open(0);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(control<QGroupBox>(*window, "Frame1").isVisible());
  EXPECT_EQ(box(*window, "Text2").text(), "0");
}

struct ValueCase {
  const char* name;
  const char* mantissa;
  const char* power;
  float value;
};

// Lets gtest name a failing parameter by its case name rather than by its raw bytes.
void PrintTo(const ValueCase& c, std::ostream* out) {
  *out << c.name;
}

class Form3ValueTest : public Form3Test, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(Form3ValueTest, OkStoresMantissaTimesAPowerOfTen) {
  const ValueCase& c = GetParam();
  define(0, "a", c.mantissa, c.power, "detail");
  EXPECT_EQ(record().var_value[0], c.value);
  EXPECT_EQ(record().var_detail[0], "detail");
  EXPECT_EQ(key(0).text(), "a");
  EXPECT_TRUE(messages.empty());
}

// Each case checks value = mantissa × 10^power: "1.5" with "3" gives 1500, and "2" with "-2" gives
// 0.02. Empty texts count as 0, and each text is read up to its first non-number character, so
// "3abc" with "1x" is 3 × 10 = 30. A zero mantissa stays 0 even with power 999.
const ValueCase kValueCases[] = {
    {"PowerThree", "1.5", "3", 1500},
    {"NegativePower", "2", "-2", 0.02f},
    {"PowerZero", "-7.25", "0", -7.25f},
    {"EmptyTextsAreZero", "", "", 0},
    {"TextsReadByTheirLeadingNumber", "3abc", "1x", 30},
    {"ZeroWithAHugePower", "0", "999", 0},
    {"LargestFloat", "3.4028234", "38", 3.4028234e38f},
};

// Each case's name becomes its test name, so the names must stay unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, Form3ValueTest, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form3Test, ValueBeyondTheFloatRangeIsRefusedAndTheOldValueKept) {
  define(0, "a", "2");
  // Each pair lands outside the float range: 1 × 10^999, 4 × 10^38 (above about 3.4028 × 10^38),
  // and -1e300 × 10^100.
  for (const auto& [mantissa, power] : {std::pair{"1", "999"}, {"4", "38"}, {"-1e300", "100"}}) {
    SCOPED_TRACE(std::string(mantissa) + " × 10^" + power);
    messages.clear();
    Form3* window = open(0);
    ASSERT_NE(window, nullptr);
    type(name_box(*window), "x");
    type(box(*window, "Text1"), mantissa);
    type(box(*window, "Text2"), power);
    click(*window, "Command2");
    const std::vector<ShownMessage> overflow = {{"エラー", "オーバーフロー？"}};
    EXPECT_EQ(messages, overflow);
    EXPECT_EQ(windows().form3(), window) << "the window closed";
    EXPECT_EQ(record().var_value[0], 2);
    EXPECT_EQ(key(0).text(), "a");
    // The refusal leaves the window open, so it is closed before the next pair reopens it.
    window->close();
  }
}

TEST_F(Form3Test, OkOnTheNextFreeSlotDefinesANewVariable) {
  define(0, "a", "1");
  EXPECT_EQ(record().var_count, 1);
  define(1, "b", "2");
  EXPECT_EQ(record().var_count, 2);
  EXPECT_EQ(key(1).text(), "b");
  EXPECT_EQ(record().var_value[1], 2);
}

TEST_F(Form3Test, EmptyNameOnTheNextFreeSlotDefinesNothing) {
  define(0, "a", "1");
  define(1, "", "5");
  EXPECT_EQ(record().var_count, 1);
  EXPECT_TRUE(key(1).text().isEmpty());
  // The next right click on the key after it is still refused.
  click_key(2, Qt::RightButton);
  // With the count still 1, slot 2 is not the next free slot, so right clicking it gives exactly
  // one message.
  EXPECT_EQ(messages.size(), 1u);
}

// Slot 0 reads back as 1500 with the power reset to "0", because the window shows the stored
// product 1.5 × 10^3 rather than the typed parts. OK then replaces the name and value, keeps the
// detail, and leaves the count at 2.
TEST_F(Form3Test, ExistingSlotShowsItsVariableWithPowerZero) {
  define(0, "a", "1.5", "3", "length");
  define(1, "b", "2");
  Form3* window = open(0);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(name_box(*window).currentText(), "a");
  EXPECT_EQ(box(*window, "Text1").text(), "1500");
  EXPECT_EQ(box(*window, "Text2").text(), "0");
  EXPECT_EQ(box(*window, "Text3").text(), "length");

  type(name_box(*window), "x");
  type(box(*window, "Text1"), "4");
  click(*window, "Command2");
  EXPECT_EQ(record().var_count, 2);
  EXPECT_EQ(key(0).text(), "x");
  EXPECT_EQ(record().var_value[0], 4);
  EXPECT_EQ(record().var_detail[0], "length");
}

TEST_F(Form3Test, EraseEmptiesTheFieldsAndOkFreesTheSlot) {
  define(0, "a", "1");
  define(1, "b", "2", "0", "two");
  Form3* window = open(1);
  ASSERT_NE(window, nullptr);
  // Erase only empties the fields and moves focus to the name box; the stored variable changes
  // only when OK is clicked.
  window->Command4_Click();
  EXPECT_TRUE(name_box(*window).currentText().isEmpty());
  EXPECT_EQ(box(*window, "Text1").text(), "0");
  EXPECT_EQ(box(*window, "Text2").text(), "0");
  EXPECT_TRUE(box(*window, "Text3").text().isEmpty());
  EXPECT_EQ(window->focusWidget(), &name_box(*window));
  // Nothing is written before OK.
  EXPECT_EQ(key(1).text(), "b");
  EXPECT_EQ(record().var_count, 2);

  click(*window, "Command2");
  EXPECT_TRUE(key(1).text().isEmpty());
  EXPECT_EQ(record().var_value[1], 0);
  EXPECT_EQ(record().var_detail[1], "");
  // Freeing slot 1, the last named slot, drops the count from 2 to 1.
  EXPECT_EQ(record().var_count, 1);
}

TEST_F(Form3Test, EraseWithAnEmptyNameDoesNothing) {
  Form3* window = open(0);
  ASSERT_NE(window, nullptr);
  type(name_box(*window), "");
  type(box(*window, "Text1"), "12");
  type(box(*window, "Text2"), "2");
  // With an empty name, erase leaves the typed numbers as they were.
  window->Command4_Click();
  EXPECT_EQ(box(*window, "Text1").text(), "12");
  EXPECT_EQ(box(*window, "Text2").text(), "2");
}

// Closing without OK throws the erase away, so b keeps slot 1, the count stays 2, and c goes into
// slot 2.
TEST_F(Form3Test, EraseThenTheCloseBoxKeepsTheVariable) {
  define(0, "a", "1");
  define(1, "b", "2");
  Form3* window = open(1);
  ASSERT_NE(window, nullptr);
  window->Command4_Click();
  window->close();
  EXPECT_EQ(key(1).text(), "b");
  EXPECT_EQ(record().var_value[1], 2);
  EXPECT_EQ(record().var_count, 2);
  // The next variable does not take b's slot.
  define(2, "c", "3");
  EXPECT_EQ(key(1).text(), "b");
  EXPECT_EQ(record().var_count, 3);
}

// Erasing b leaves a gap at slot 1, and the count stays 3 because c in slot 2 is still the last
// named slot.
TEST_F(Form3Test, ErasingAMiddleVariableKeepsTheCountPastTheLastName) {
  define(0, "a", "1");
  define(1, "b", "2");
  define(2, "c", "3");
  Form3* window = open(1);
  ASSERT_NE(window, nullptr);
  window->Command4_Click();
  click(*window, "Command2");
  EXPECT_TRUE(key(1).text().isEmpty());
  EXPECT_EQ(key(2).text(), "c");
  EXPECT_EQ(record().var_count, 3) << "the next new variable would overwrite c";
}

// Enter walks from the name to the mantissa, the power and the detail. Reaching the power selects
// its "0", so a single key replaces it. Enter in the detail accepts the window: 2.5 × 10^1 = 25.
TEST_F(Form3Test, EnterMovesThroughTheFieldsAndAcceptsFromTheDetail) {
  Form3* window = open(0);
  ASSERT_NE(window, nullptr);
  type(name_box(*window), "r");
  press_enter(name_box(*window));
  EXPECT_EQ(window->focusWidget(), &box(*window, "Text1"));
  EXPECT_EQ(name_box(*window).currentText(), "r") << "Enter reached the box";

  type(box(*window, "Text1"), "2.5");
  // Clearing the selection first proves that the "0" selected after Enter comes from the focus
  // move.
  box(*window, "Text2").deselect();
  press_enter(box(*window, "Text1"));
  EXPECT_EQ(window->focusWidget(), &box(*window, "Text2"));
  EXPECT_EQ(box(*window, "Text2").selectedText(), "0");

  QTest::keyClick(&box(*window, "Text2"), Qt::Key_1);  // replaces the selected "0"
  press_enter(box(*window, "Text2"));
  EXPECT_EQ(window->focusWidget(), &box(*window, "Text3"));

  type(box(*window, "Text3"), "radius");
  press_enter(box(*window, "Text3"));
  EXPECT_EQ(windows().form3(), nullptr);
  EXPECT_TRUE(others_enabled());
  EXPECT_EQ(key(0).text(), "r");
  EXPECT_EQ(record().var_value[0], 25);
  EXPECT_EQ(record().var_detail[0], "radius");
  EXPECT_EQ(record().var_count, 1);
}

TEST_F(Form3Test, NewVariableInAFreedSlotIsNotRecomputedFromAnOldExpression) {
  define(0, "a", "1");
  // Slot 1 held a variable defined by an expression, since freed.
  record().var_is_expr[1] = kTrue;
  // Defining a new variable in a freed slot clears the expression flag left there.
  define(1, "b", "7");
  EXPECT_EQ(record().var_is_expr[1], kFalse);

  // Editing a variable defined by an expression keeps it so.
  record().var_is_expr[1] = kTrue;
  // Editing a variable that already exists keeps its expression flag.
  define(1, "b", "8");
  EXPECT_EQ(record().var_is_expr[1], kTrue);
}

}  // namespace
}  // namespace zarukusu::testing
