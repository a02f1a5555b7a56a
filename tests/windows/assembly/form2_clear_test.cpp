// The clear: a new expression starts, the fraction records of the last side stay.

#include <QGroupBox>

#include "windows/assembly/assembly_test.h"

namespace zarukusu::testing {
namespace {

// Adds nothing to AssemblyTest and only names the suite.
class Form2ClearTest : public AssemblyTest {};

TEST_F(Form2ClearTest, StartsANewExpressionAndKeepsTheFractionRecords) {
  // 8/(2^(3: a fraction record, an open group, an exponent label and disabled number keys.
  press(
      keys({number("8"), {kDivide, kOpen}, number("2"), {kPowerStart}, number("3"), {kPowerEnd}}));
  // 8, 2 and 3 fill terms 1 to 3, and term 4 is the one now being keyed; term 3, the exponent, is
  // set at 10 points.
  ASSERT_EQ(record().buffer.term_count, 4);
  ASSERT_EQ(term(3).font().pointSizeF(), 10);
  ASSERT_FALSE(control<QGroupBox>(form2(), "Frame2").isEnabled());
  // A whole copy of the record, taken before the clear, is what the kept fraction records are
  // compared with.
  const Module1 before = record();
  // Set in the work copy so that the check below shows the clear empties work as well as buffer.
  record().work.group_func[2] = kFnCos;  // as left by an evaluation

  // Command1 is clicked as the clear.
  click("Command1");

  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(term(i).text().isEmpty());
    EXPECT_TRUE(operator_label(i).text().isEmpty());
    // The exponent label that was 10 points is back at 14 like the others; the operator labels are
    // at 11.
    EXPECT_EQ(term(i).font().pointSizeF(), 14);
    EXPECT_EQ(operator_label(i).font().pointSizeF(), 11);
  }
  EXPECT_TRUE(control<QGroupBox>(form2(), "Frame2").isEnabled());
  EXPECT_FALSE(button("Command5").isEnabled());
  EXPECT_FALSE(button("Command4").isEnabled());
  EXPECT_TRUE(form2().digits().isEmpty());

  const Module1& r = record();
  EXPECT_EQ(r.buffer.term_count, 1);
  EXPECT_EQ(r.buffer.group_count, 0);
  EXPECT_EQ(r.buffer.term_value, Cells<double>{});
  EXPECT_EQ(r.buffer.term_op, Cells<std::int16_t>{});
  EXPECT_EQ(r.buffer.term_var, Cells<std::int16_t>{});
  EXPECT_EQ(r.buffer.group_first, Cells<std::int16_t>{});
  EXPECT_EQ(r.buffer.group_func, Cells<std::int16_t>{});
  EXPECT_EQ(r.work.group_func, Cells<std::int16_t>{});
  EXPECT_EQ(r.frac_num_first, before.frac_num_first);
  EXPECT_EQ(r.frac_num_last, before.frac_num_last);
  EXPECT_EQ(r.frac_den_first, before.frac_den_first);
  // Record 1's numerator, from the 8, began at term 1 and is kept.
  EXPECT_EQ(r.frac_num_first[1], 1);

  const Form2State& s = form2().state();
  // A default AssemblyLayout gives the values a cleared state is compared with.
  const AssemblyLayout cleared;
  EXPECT_EQ(s.entry_kind, cleared.entry_kind);
  EXPECT_EQ(s.in_exponent, kFalse);
  EXPECT_EQ(s.groups_opened, 0);
  EXPECT_EQ(s.cur_cell, 0);
  EXPECT_EQ(s.power_cell, 0);
  EXPECT_EQ(s.group_cell, cleared.group_cell);
  EXPECT_EQ(s.cell_small, cleared.cell_small);
  EXPECT_EQ(s.cell_text, cleared.cell_text);
  // Both record counters are back at 1, so the next fraction writes over record 1.
  EXPECT_EQ(s.next_num_rec, 1);
  EXPECT_EQ(s.next_den_rec, 1);
  EXPECT_EQ(s.fraction_mode, kFractionNone);

  // The next expression starts in cell 0 and writes record 1 again.
  press(keys({number("6"), {kDivide}, number("3")}));
  // The new expression starts again in cell 0, not in a cell after the cleared one's.
  EXPECT_EQ(shown_cells(), QStringList({"6/", "3"}));
  EXPECT_EQ(record().frac_den_first[1], 1);
}

}  // namespace
}  // namespace zarukusu::testing
