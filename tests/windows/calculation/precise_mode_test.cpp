// "倍精度で計算する": computing in 64-bit doubles, fifteen digits shown, the mode kept across
// starts, and every number read again when it changes.

#include <QAction>
#include <QListWidget>
#include <QTableWidget>

#include "files/pp_rows.h"
#include "platform/fitted_text.h"
#include "windows/pp/pp_view.h"

#include "windows/calculation/calculation_test.h"
#include "windows/program.h"

namespace zarukusu {
namespace {

// The window title is compared exactly against these two captions, and the second is shown only
// while the mode is on.
const QString kCaption = QStringLiteral("ザルクス＜計算部＞");
const QString kPreciseCaption = QStringLiteral("ザルクス＜計算部＞（倍精度）");

class PreciseModeTest : public testing::CalculationTest {
 protected:
  // Looks up the menu action by its object name, so a renamed action makes every test here fail at
  // the lookup.
  QAction& precise_item() { return control<QAction>(form1(), "precise"); }
  // Goes through choose_item as a user would, so each call flips the mode rather than setting it.
  void toggle_mode() { testing::choose_item(precise_item()); }
};

TEST_F(PreciseModeTest, OffAtTheFirstStartAndKeptAcrossStarts) {
  EXPECT_TRUE(precise_item().isCheckable());
  EXPECT_FALSE(precise_item().isChecked());
  EXPECT_EQ(form1().windowTitle(), kCaption);
  // The mode is written to the record at once, which is what lets a later start read it back.
  EXPECT_EQ(record().precise, kFalse);

  toggle_mode();
  EXPECT_TRUE(precise_item().isChecked());
  EXPECT_EQ(form1().windowTitle(), kPreciseCaption);
  EXPECT_EQ(record().precise, kTrue);
  {
    // A second Program built here reads the stored record as the next start would; the braces end
    // it before the mode is switched off again.
    Program next_start;
    EXPECT_TRUE(next_start.precise());
    EXPECT_EQ(next_start.form1().windowTitle(), kPreciseCaption);
    EXPECT_TRUE(control<QAction>(next_start.form1(), "precise").isChecked());
  }

  toggle_mode();
  EXPECT_FALSE(precise_item().isChecked());
  EXPECT_EQ(form1().windowTitle(), kCaption);
  Program next_start;
  EXPECT_FALSE(next_start.precise());
  EXPECT_EQ(next_start.form1().windowTitle(), kCaption);
}

// Every case is computed with the mode off and then on. Because toggle_mode flips the mode, it
// runs only once, before the second pass.
TEST_F(PreciseModeTest, AnswersAndHistoryShowFifteenDigitsInTheMode) {
  struct Case {
    const char* right;
    const char* b;
    const char* float_answer;
    const char* precise_answer;
  };
  // Floats show eight significant digits and doubles fifteen, so b = 1 in "b / 3" gives 0.33333334
  // and then 0.333333333333333. 1E+30 squared is beyond the float range, so only the float pass
  // shows the failure text.
  const Case cases[] = {
      {"b / 3", "1", "0.33333334", "0.333333333333333"},
      // 123456789 as a float is 123456792.
      {"b * 9", "123456789", "1.1111112E+09", "1111111101"},
      {"b + 0.2", "0.1", "0.3", "0.3"},
      {"b * b", "1.4142135623731", "1.9999999", "2.00000000000001"},
      {"b * 1E+20", "1.23456789012345", "1.2345679E+20", "1.23456789012345E+20"},
      {"b * 1E+30", "1E+30", "計算できません", "1E+60"},
  };
  define(0, "a", 0);
  define(1, "b", 0);
  for (const bool precise : {false, true}) {
    if (precise) toggle_mode();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.right) + (precise ? " in doubles" : " in floats"));
      set_equation("a", c.right);
      offer_unknown(0);
      enter_value(1, QString::fromUtf8(c.b));
      const QString expected = QString::fromUtf8(precise ? c.precise_answer : c.float_answer);
      EXPECT_EQ(answer(), expected);
      // The history line ends with "→a=" and the same text as the answer, so it carries the same
      // digits.
      EXPECT_TRUE(history().back().endsWith("→a=" + expected)) << history().back().toStdString();
      // Clears what was shown, so the failure of the overflowing case does not reach the next
      // case.
      take_messages();
    }
  }
}

TEST_F(PreciseModeTest, SwitchingReadsEveryNumberAgainFromTheTextItShows) {
  define(0, "a", 0);
  define(1, "b", 0.1F);
  define_dependent(2, "d", "b * 3");
  set_equation("a", "b + 0.1 + d");
  offer_unknown(0);
  // b was given the float 0.1F, which widens to a double just above 0.1, so this confirms that
  // float mode kept the float.
  ASSERT_EQ(record().var_value[1], double{0.1F});

  // Switching reads every stored number again from the text it shows, "0.1", instead of widening
  // the float. This covers variable values, linked terms, typed terms and terms inside
  // expressions, and dependent d is computed again in doubles.
  toggle_mode();
  EXPECT_EQ(record().var_value[1], 0.1);
  EXPECT_EQ(record().right.term_value[1], 0.1) << "the term linked to b";
  EXPECT_EQ(record().right.term_value[2], 0.1) << "the typed number";
  EXPECT_EQ(record().var_expr[2].term_value[1], 0.1) << "b in d's expression";
  EXPECT_EQ(record().var_value[2], 0.1 * 3) << "d computed again in doubles";
  EXPECT_EQ(record().right.term_value[3], 0.1 * 3) << "the term linked to d";
  click("Command2");
  // 0.1 + 0.1 + 0.3 in doubles, shown as 0.5.
  EXPECT_EQ(answer(), "0.5");

  choose(2);
  EXPECT_EQ(text1().text(), "0.3");
  choose(1);
  EXPECT_EQ(text1().text(), "0.1");
  type(QStringLiteral("0.123456789012345678"));
  press_enter();
  // All eighteen typed digits are parsed into the double, so the stored value equals the same
  // literal.
  EXPECT_EQ(record().var_value[1], 0.123456789012345678) << "every digit a double holds";

  toggle_mode();
  // Switching back parses the shown text as a float, so the box drops to eight digits and d is
  // computed again in floats.
  EXPECT_EQ(text1().text(), "0.12345679") << "the box shows the float read again";
  EXPECT_EQ(record().var_value[1], double{0.12345679F});
  EXPECT_EQ(record().right.term_value[2], double{0.1F});
  EXPECT_EQ(record().var_value[2], double{static_cast<float>(double{0.12345679F} * 3)});
  EXPECT_TRUE(take_messages().isEmpty());
}

TEST_F(PreciseModeTest, ARunGetsEveryDigitOfTheResult) {
  define(0, "a", 0);
  define(1, "b", 0);
  set_equation("a", "b / 3");
  offer_unknown(0);
  choose(1);
  // enter_value returns the value read back from the answer's text: in float mode the shown float
  // digits, in double mode exactly 1.0 / 3.
  EXPECT_EQ(form1().enter_value(QStringLiteral("1")), 0.33333334) << "the float's text read back";
  toggle_mode();
  EXPECT_EQ(form1().enter_value(QStringLiteral("1")), 1.0 / 3);
  EXPECT_EQ(answer(), "0.333333333333333");
}

TEST_F(PreciseModeTest, EveryDigitStaysVisible) {
  define(0, "a", 0);
  define(1, "b", 0);
  set_equation("a", "b * 1E+20");
  offer_unknown(0);
  toggle_mode();
  // The designed size is taken before any long number is typed, so it can be compared after the
  // last, short one.
  const double designed_points = text1().font().pointSizeF();
  enter_value(1, QStringLiteral("-1.23456789012345"));
  ASSERT_EQ(answer(), "-1.23456789012345E+20");
  EXPECT_LE(platform::text_width_needed(label("Answer")), platform::text_room(label("Answer")));
  // A long number may shrink the box's font so that it fits, but never below kSmallestFitPoints.
  for (const char* typed : {"-1.23456789012345", "-1.2345678901234567E-300", "0.1"}) {
    SCOPED_TRACE(typed);
    type(QString::fromUtf8(typed));
    EXPECT_LE(platform::text_width_needed(text1()), platform::text_room(text1()));
    EXPECT_GE(text1().font().pointSizeF(), platform::kSmallestFitPoints);
  }
  EXPECT_EQ(text1().font().pointSizeF(), designed_points)
      << "a short number takes the box's own size again";

  // The PP view's number columns are as wide as their numbers.
  files::PpRows rows = {{QStringLiteral("記録1"), -1.2345678901234567e-300, 1.0 / 3, {}},
                        {QStringLiteral("記録2"), 2, -1.23456789012345e+20, {}}};
  pp::PpView& view = form1().pp_views().show(QStringLiteral("wide.pp"), rows);
  auto* table = view.findChild<QTableWidget*>(QStringLiteral("PpTable"));
  ASSERT_NE(table, nullptr);
  // Row 1, column 2 is the second record's third field, the widest number of the table.
  EXPECT_EQ(table->item(1, 2)->text(), "-1.23456789012345E+20");
  for (int row = 0; row < table->rowCount(); ++row) {
    // Columns 1 and 2 hold the numbers; each text must be narrower than its column.
    for (int column = 1; column < 3; ++column) {
      const QString text = table->item(row, column)->text();
      EXPECT_LT(table->fontMetrics().horizontalAdvance(text), table->columnWidth(column))
          << text.toStdString();
    }
  }
}

}  // namespace
}  // namespace zarukusu
