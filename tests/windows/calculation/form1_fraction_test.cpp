// The fraction view: divisions of the right side stacked one per click, put back one per click,
// and records that do not describe the row on display.

#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/control_table.h"
#include "platform/line_control.h"
#include "windows/assembly/assembly_test.h"
#include "windows/calculation/form1.h"

namespace zarukusu::testing {
namespace {

using platform::height_twips;
using platform::left_twips;
using platform::LineControl;
using platform::top_twips;
using platform::width_twips;

// Where a cell stands and what it shows.
struct Cell {
  QString text;
  int left, top;
  bool operator==(const Cell&) const = default;
};

void PrintTo(const Cell& c, std::ostream* out) {
  *out << '"' << c.text.toStdString() << "\" at " << c.left << ',' << c.top;
}

class Form1FractionTest : public AssemblyTest {
 protected:
  Form1& form1() { return program().form1(); }
  QLabel& cell(int i) { return element<QLabel>(form1(), "R_keisu", i); }
  LineControl& line(int i) { return element<LineControl>(form1(), "RLine", i); }
  int right(int i) { return left_twips(&cell(i)) + width_twips(&cell(i)); }

  // Commits 1 as the left side and `keys` as the right, which posts the equation.
  void commit(const Keys& right_side) {
    press(number("1"));
    click("Command3");
    press(right_side);
    click("Command2");
    ASSERT_TRUE(messages.empty());
  }
  void take_back() { click("Command7"); }

  void click_fraction() {
    auto& button = control<QPushButton>(form1(), "Command3");
    ASSERT_TRUE(button.isEnabled());
    QTest::mouseClick(&button, Qt::LeftButton);
  }

  // The right side's cells up to its end cell, the first shown label after which none is shown.
  std::vector<Cell> row() {
    std::vector<Cell> cells;
    for (int i = 0; i < kCells && (i == 0 || !cell(i).isHidden()); ++i) {
      cells.push_back({cell(i).text(), left_twips(&cell(i)), top_twips(&cell(i))});
    }
    return cells;
  }

  std::vector<int> shown_lines() {
    std::vector<int> shown;
    for (int i = 0; i < kCells; ++i) {
      if (!line(i).isHidden()) shown.push_back(i);
    }
    return shown;
  }

  // Fraction `k` (numerator cells n…l, denominator d…e) stands stacked on line k-1: the line at
  // the former middle of the row, as wide as the wider part, which starts at the line's left
  // end; the narrower part is centred over or under it; the numerator is raised by half the
  // height of its tallest cell, all its cells alike, and the denominator hangs from the line.
  void expect_stacked(int k, int n, int l, int d, int e, int row_top) {
    SCOPED_TRACE("fraction " + std::to_string(k));
    LineControl& bar = line(k - 1);
    ASSERT_FALSE(bar.isHidden());
    EXPECT_FALSE(cell(l).text().endsWith('/'));
    double raise = 0;
    for (int i = n; i <= l; ++i) raise = std::max(raise, height_twips(&cell(i)) / 2.0);
    EXPECT_EQ(bar.y1(), bar.y2());
    EXPECT_NEAR(bar.y1(), row_top + raise, 0.5);
    const int numerator = right(l) - left_twips(&cell(n));
    const int denominator = right(e) - left_twips(&cell(d));
    EXPECT_EQ(bar.x2() - bar.x1(), std::max(numerator, denominator));
    const int wide = numerator >= denominator ? n : d;
    const int narrow = numerator >= denominator ? d : n;
    EXPECT_EQ(left_twips(&cell(wide)), bar.x1());
    EXPECT_NEAR(left_twips(&cell(narrow)), bar.x1() + std::abs(numerator - denominator) / 2.0, 0.5);
    for (int i = n; i <= l; ++i) {
      EXPECT_NEAR(top_twips(&cell(i)), row_top - raise, 0.5) << i;
      if (i > n) {
        EXPECT_EQ(left_twips(&cell(i)), right(i - 1)) << i;
      }
    }
    for (int i = d; i <= e; ++i) {
      EXPECT_EQ(top_twips(&cell(i)), bar.y1()) << i;
      if (i > d) {
        EXPECT_EQ(left_twips(&cell(i)), right(i - 1)) << i;
      }
    }
  }
};

// One division in two cells, the wider part either side or neither.
struct SingleCase {
  const char* name;
  Keys keys;
};

void PrintTo(const SingleCase& c, std::ostream* out) {
  *out << c.name;
}

class Form1SingleFractionTest : public Form1FractionTest,
                                public ::testing::WithParamInterface<SingleCase> {};

TEST_P(Form1SingleFractionTest, StacksPutsBackAndStacksAgain) {
  commit(GetParam().keys);
  const std::vector<Cell> flat = row();
  ASSERT_EQ(flat.size(), 3U);  // numerator, denominator, end cell
  ASSERT_TRUE(flat[0].text.endsWith('/'));

  click_fraction();
  expect_stacked(1, 0, 0, 1, 1, 360);
  EXPECT_EQ(cell(0).text(), flat[0].text.chopped(1));
  EXPECT_EQ(cell(1).text(), flat[1].text);
  // The fraction ends the row: the end cell stays where it was.
  EXPECT_EQ(row()[2], flat[2]);
  const std::vector<Cell> stacked = row();
  const std::array<int, 4> bar = {line(0).x1(), line(0).y1(), line(0).x2(), line(0).y2()};

  click_fraction();
  EXPECT_EQ(row(), flat);
  EXPECT_TRUE(shown_lines().empty());

  click_fraction();
  EXPECT_EQ(row(), stacked);
  EXPECT_EQ(bar, (std::array<int, 4>{line(0).x1(), line(0).y1(), line(0).x2(), line(0).y2()}));
}

INSTANTIATE_TEST_SUITE_P(
    Widths, Form1SingleFractionTest,
    ::testing::Values(SingleCase{"EqualWidths", keys({number("3"), {kDivide}, number("4")})},
                      SingleCase{"WiderDenominator", keys({number("3"), {kDivide}, number("456")})},
                      SingleCase{"WiderNumerator", keys({number("3456"), {kDivide}, number("7")})}),
    [](const ::testing::TestParamInfo<SingleCase>& info) { return std::string(info.param.name); });

// 3×5^(2)÷4: the exponent keeps its place at the top of the numerator, as in the row, instead
// of sinking to read as an index.
TEST_F(Form1FractionTest, AnExponentInTheNumeratorStaysRaised) {
  commit(keys({number("3"),
               {kTimes},
               number("5"),
               {kPowerStart},
               number("2"),
               {kPowerEnd},
               {kDivide},
               number("4")}));
  const std::vector<Cell> flat = row();
  int exponent = -1;
  for (int i = 0; i + 1 < static_cast<int>(flat.size()); ++i) {
    if (height_twips(&cell(i)) < height_twips(&cell(0))) exponent = i;
  }
  ASSERT_GT(exponent, 0) << "no small cell in the row";
  ASSERT_EQ(flat[exponent].top, flat[0].top);

  // "3・5", "2", "/", "4": the division sign has a cell of its own after the exponent.
  ASSERT_EQ(flat[exponent + 1].text, QStringLiteral("/"));
  click_fraction();
  expect_stacked(1, 0, exponent + 1, exponent + 2, exponent + 2, 360);
  EXPECT_EQ(top_twips(&cell(exponent)), top_twips(&cell(0)));
  EXPECT_LT(top_twips(&cell(exponent)) + height_twips(&cell(exponent)), line(0).y1());

  click_fraction();
  EXPECT_EQ(row(), flat);
}

TEST_F(Form1FractionTest, EqualWidthsShareTheirLeftAndTheLine) {
  commit(keys({number("3"), {kDivide}, number("4")}));
  click_fraction();
  ASSERT_EQ(width_twips(&cell(0)), width_twips(&cell(1)));
  EXPECT_EQ(left_twips(&cell(1)), left_twips(&cell(0)));
  EXPECT_EQ(left_twips(&cell(0)), 3000);
  EXPECT_EQ(line(0).x1(), 3000);
  EXPECT_EQ(line(0).x2(), 3000 + width_twips(&cell(0)));
}

TEST_F(Form1FractionTest, CellsAfterTheFractionCloseUpToTheLine) {
  // 3÷4＋5: "3/", "4", "＋", "5".
  commit(keys({number("3"), {kDivide}, number("4"), {kPlus}, number("5")}));
  const std::vector<Cell> flat = row();
  ASSERT_EQ(flat.size(), 5U);

  click_fraction();
  expect_stacked(1, 0, 0, 1, 1, 360);
  EXPECT_EQ(left_twips(&cell(2)), line(0).x2());
  EXPECT_EQ(left_twips(&cell(3)), right(2));
  EXPECT_EQ(top_twips(&cell(2)), 360);

  click_fraction();
  EXPECT_EQ(row(), flat);
  EXPECT_EQ(left_twips(&cell(2)), right(1));
}

// 8÷2＋6÷×2 leaves the second denominator empty in the middle of the row: the cells after it
// follow the first fraction all the same, so that nothing behind it overlaps or drifts apart.
TEST_F(Form1FractionTest, CellsAfterAnEmptyCellFollowTheFractionToo) {
  commit(keys(
      {number("8"), {kDivide}, number("2"), {kPlus}, number("6"), {kDivide, kTimes}, number("2")}));
  const std::vector<Cell> flat = row();
  const int end = static_cast<int>(flat.size()) - 1;
  int empty = 0;
  for (int i = 2; i < end && empty == 0; ++i) {
    if (flat[i].text.isEmpty()) empty = i;
  }
  ASSERT_GT(empty, 2) << "no empty cell in the middle of the row";
  ASSERT_LT(empty, end - 1);

  click_fraction();
  expect_stacked(1, 0, 0, 1, 1, 360);
  const int shift = left_twips(&cell(2)) - flat[2].left;
  EXPECT_LT(shift, 0);
  for (int i = 2; i < end; ++i) {
    EXPECT_EQ(left_twips(&cell(i)) - flat[i].left, shift) << i;
    EXPECT_EQ(top_twips(&cell(i)), flat[i].top) << i;
  }
}

TEST_F(Form1FractionTest, TwoDivisionsStackAndComeBackInTurn) {
  // 3÷4＋56÷7: "3/", "4", "＋", "56/", "7".
  commit(
      keys({number("3"), {kDivide}, number("4"), {kPlus}, number("56"), {kDivide}, number("7")}));
  const std::vector<Cell> flat = row();
  ASSERT_EQ(flat.size(), 6U);

  click_fraction();
  expect_stacked(1, 0, 0, 1, 1, 360);
  EXPECT_EQ(shown_lines(), std::vector<int>({0}));
  EXPECT_EQ(cell(3).text(), "56/");

  click_fraction();
  expect_stacked(2, 3, 3, 4, 4, 360);
  EXPECT_EQ(shown_lines(), std::vector<int>({0, 1}));
  EXPECT_EQ(left_twips(&cell(2)), line(0).x2());
  EXPECT_EQ(left_twips(&cell(3)), line(1).x1());

  // The first comes back; the second moves with its line by the same amount.
  const std::vector<Cell> before = row();
  const int x1 = line(1).x1();
  const int x2 = line(1).x2();
  click_fraction();
  EXPECT_EQ(shown_lines(), std::vector<int>({1}));
  EXPECT_EQ(cell(0).text(), "3/");
  EXPECT_EQ(left_twips(&cell(2)), right(1));
  const int shift = left_twips(&cell(2)) - before[2].left;
  EXPECT_NE(shift, 0);
  for (int i = 3; i <= 4; ++i) {
    EXPECT_EQ(left_twips(&cell(i)), before[i].left + shift) << i;
    EXPECT_EQ(top_twips(&cell(i)), before[i].top) << i;
  }
  EXPECT_EQ(line(1).x1(), x1 + shift);
  EXPECT_EQ(line(1).x2(), x2 + shift);
  expect_stacked(2, 3, 3, 4, 4, 360);

  click_fraction();
  EXPECT_EQ(row(), flat);
  EXPECT_TRUE(shown_lines().empty());

  // The next pass starts with the first again.
  click_fraction();
  expect_stacked(1, 0, 0, 1, 1, 360);
  EXPECT_EQ(cell(3).text(), "56/");
}

TEST_F(Form1FractionTest, NumeratorOfSeveralCellsRisesAsOne) {
  // 2×sin(3＋4)÷5: the numerator spans "2・sin(3＋" and "4)/", the denominator is "5".
  commit(keys({number("2"),
               {kTimes, kSin},
               number("3"),
               {kPlus},
               number("4"),
               {kClose, kDivide},
               number("5")}));
  const std::vector<Cell> flat = row();
  ASSERT_EQ(flat.size(), 4U);
  click_fraction();
  expect_stacked(1, 0, 1, 2, 2, 360);
  EXPECT_EQ(cell(1).text(), "4)");
  click_fraction();
  EXPECT_EQ(row(), flat);
}

TEST_F(Form1FractionTest, RowWithoutDivisionStaysAsItIs) {
  commit(keys({number("3"), {kPlus}, number("4")}));
  const std::vector<Cell> flat = row();
  for (int i = 0; i < 3; ++i) click_fraction();
  EXPECT_EQ(row(), flat);
  EXPECT_TRUE(shown_lines().empty());
}

// Records that do not describe the row on display: whatever the clicks, no text loses anything
// but the slash of a stacked numerator, and no label past the row's end cell is touched.
struct StaleCase {
  const char* name;
  std::vector<Keys> earlier;  // right sides committed (and taken back) before
  Keys right;
  // After each click: is fraction 1 stacked?
  std::vector<bool> stacked;
};

void PrintTo(const StaleCase& c, std::ostream* out) {
  *out << c.name;
}

class Form1StaleRecordTest : public Form1FractionTest,
                             public ::testing::WithParamInterface<StaleCase> {};

TEST_P(Form1StaleRecordTest, NeverMangleTheRow) {
  const StaleCase& c = GetParam();
  for (const Keys& earlier : c.earlier) {
    commit(earlier);
    click_fraction();  // leaves the view half-way through a pass
    take_back();
  }
  commit(c.right);
  const std::vector<Cell> flat = row();
  const int end = static_cast<int>(flat.size()) - 1;
  std::vector<Cell> beyond;
  for (int i = end + 1; i < kCells; ++i) {
    beyond.push_back({cell(i).text(), left_twips(&cell(i)), top_twips(&cell(i))});
  }

  for (std::size_t click = 0; click < c.stacked.size(); ++click) {
    SCOPED_TRACE("click " + std::to_string(click + 1));
    click_fraction();
    const std::vector<Cell> now = row();
    ASSERT_EQ(now.size(), flat.size());
    for (int i = 0; i <= end; ++i) {
      const QString& was = flat[i].text;
      EXPECT_TRUE(now[i].text == was || (was.endsWith('/') && now[i].text == was.chopped(1)))
          << "cell " << i << ": " << now[i].text.toStdString();
    }
    EXPECT_TRUE(now[end].text.isEmpty());
    for (int i = end + 1; i < kCells; ++i) {
      EXPECT_EQ((Cell{cell(i).text(), left_twips(&cell(i)), top_twips(&cell(i))}),
                beyond[i - end - 1]);
      EXPECT_TRUE(cell(i).isHidden());
    }
    EXPECT_EQ(!line(0).isHidden(), c.stacked[click]);
    if (c.stacked[click]) {
      expect_stacked(1, 0, 0, 1, 1, 360);
    } else {
      EXPECT_EQ(now, flat);
    }
  }
}

const Keys three_quarters = keys({number("3"), {kDivide}, number("4")});

INSTANTIATE_TEST_SUITE_P(
    Records, Form1StaleRecordTest,
    ::testing::Values(
        // Record 2 is left from the longer expression: it ends the pass like the end of the list.
        StaleCase{"LongerEarlierExpression",
                  {keys({number("3"),
                         {kDivide},
                         number("4"),
                         {kPlus},
                         number("5"),
                         {kDivide},
                         number("6"),
                         {kPlus},
                         number("7"),
                         {kDivide},
                         number("8")})},
                  keys({number("7"), {kDivide}, number("8")}),
                  {true, false, true, false, true}},
        // Record 1 points at "5＋", which holds no slash.
        StaleCase{"RecordOverACellWithoutSlash",
                  {three_quarters},
                  keys({number("5"), {kPlus}, number("6")}),
                  {false, false, false}},
        // The view was stacking when the equation changed: the new row lies flat and the pass
        // starts with its first fraction.
        StaleCase{"ChangedHalfWayThroughAPass",
                  {three_quarters},
                  keys({number("5"), {kDivide}, number("6")}),
                  {true, false, true}},
        // a÷sin(b)＋c÷d: the bracket and the "＋" both end a denominator, so record 2 takes its
        // halves from different divisions.
        StaleCase{"HalvesOutOfStep",
                  {},
                  keys({number("3"),
                        {kDivide, kSin},
                        number("4"),
                        {kClose, kPlus},
                        number("5"),
                        {kDivide},
                        number("6")}),
                  {true, false, true, false}},
        // 3÷6sin(×)÷2: the second numerator starts in the cell where the bracket opened, which
        // is the first denominator. Record 2 ends the pass, so the two are never stacked at once.
        StaleCase{"OverlappingFractions",
                  {},
                  keys({number("3"),
                        {kDivide},
                        number("6"),
                        {kSin, kTimes, kClose, kDivide},
                        number("2")}),
                  {true, false, true, false}}),
    [](const ::testing::TestParamInfo<StaleCase>& info) { return std::string(info.param.name); });

TEST_F(Form1FractionTest, LeftSideDivisionsDoNotStackTheRightSide) {
  // The right side first, then a left side whose division overwrites record 1.
  press(keys({number("5"), {kPlus}, number("6")}));
  click("Command2");
  press(keys({number("8"), {kDivide}, number("2")}));
  click("Command3");
  ASSERT_EQ(record().frac_num_first[1], 1);
  const std::vector<Cell> flat = row();
  click_fraction();
  click_fraction();
  EXPECT_EQ(row(), flat);
  EXPECT_TRUE(shown_lines().empty());
}

TEST_F(Form1FractionTest, TakingBackHidesTheLinesOfStackedFractions) {
  commit(three_quarters);
  click_fraction();
  ASSERT_EQ(shown_lines(), std::vector<int>({0}));
  take_back();
  EXPECT_TRUE(shown_lines().empty());
  EXPECT_FALSE(control<QPushButton>(form1(), "Command3").isEnabled());

  // The next right side starts at its place although its first cell was raised.
  commit(keys({number("9"), {kPlus}, number("1")}));
  EXPECT_EQ(left_twips(&cell(0)), 3000);
  EXPECT_EQ(top_twips(&cell(0)), 360);
}

}  // namespace
}  // namespace zarukusu::testing
