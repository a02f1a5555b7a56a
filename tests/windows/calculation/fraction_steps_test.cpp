// The fraction steps alone, without a window: which division each click stacks or puts back.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/module1.h"
#include "windows/calculation/band_row.h"
#include "windows/calculation/fraction_steps.h"

namespace zarukusu {
namespace {

using Kind = FractionMove::Kind;

// 1/2＋3/4 as the keypad lays it out: each numerator's last cell keeps its "/".
BandRow two_fractions_row() {
  BandRow row;
  const std::vector<QString> cells = {"1/", "2＋", "3/", "4"};
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) row.write(i, {cells[i], false});
  row.end_at(static_cast<int>(cells.size()));
  return row;
}

// Numerator first/last are 1-based, denominator first/last 0-based, as the keypad writes them.
Module1 two_fractions_record() {
  Module1 record;
  record.frac_num_first[1] = 1;
  record.frac_num_last[1] = 1;
  record.frac_den_first[1] = 1;
  record.frac_den_last[1] = 1;
  record.frac_num_first[2] = 3;
  record.frac_num_last[2] = 3;
  record.frac_den_first[2] = 3;
  record.frac_den_last[2] = 3;
  return record;
}

constexpr Fraction kFirst{0, 0, 1, 1};
constexpr Fraction kSecond{2, 2, 3, 3};

TEST(FractionSteps, StacksLeftToRightThenPutsBackLeftToRightAndStartsAgain) {
  const Module1 record = two_fractions_record();
  const BandRow row = two_fractions_row();
  FractionSteps steps;
  const std::vector<FractionMove> expected = {
      {Kind::Stack, kFirst, 0},    {Kind::Stack, kSecond, 1}, {Kind::PutBack, kFirst, 0},
      {Kind::PutBack, kSecond, 1}, {Kind::Stack, kFirst, 0},
  };
  for (const FractionMove& move : expected) {
    EXPECT_EQ(steps.click(record, row), std::optional{move});
  }
  // What the row shows now: the first numerator without its "/", its line shown.
  EXPECT_FALSE(steps.ends_with_slash(row, 0));
  EXPECT_TRUE(steps.ends_with_slash(row, 2));
  EXPECT_TRUE(steps.line_shown(0));
  EXPECT_FALSE(steps.line_shown(1));
}

TEST(FractionSteps, RecordsThatDoNotDescribeTheRowMoveNothing) {
  const BandRow row = two_fractions_row();
  FractionSteps steps;
  EXPECT_EQ(steps.click(Module1{}, row), std::nullopt);  // no division

  Module1 past_the_end = two_fractions_record();
  past_the_end.frac_den_last[1] = 4;  // the row's end cell
  EXPECT_EQ(steps.click(past_the_end, row), std::nullopt);

  // The second record starts inside the first one's denominator: the first stacks, and the
  // pass ends there, so the next click puts it back.
  Module1 overlapping = two_fractions_record();
  overlapping.frac_num_first[2] = 2;
  EXPECT_EQ(steps.click(overlapping, row), (FractionMove{Kind::Stack, kFirst, 0}));
  EXPECT_EQ(steps.click(overlapping, row), (FractionMove{Kind::PutBack, kFirst, 0}));
}

TEST(FractionSteps, LaidFlatAgainTheClicksSinceCanBeTakenAgain) {
  const Module1 record = two_fractions_record();
  const BandRow row = two_fractions_row();
  FractionSteps steps;
  steps.click(record, row);
  steps.lay_flat();  // the row written afresh after one stacking
  EXPECT_TRUE(steps.ends_with_slash(row, 0));
  EXPECT_FALSE(steps.line_shown(0));
  steps.click(record, row);
  steps.click(record, row);

  // Laid out again at another zoom: back to where it lay flat, and the two clicks again.
  const int clicks = steps.back_to_flat();
  steps.lay_flat();
  EXPECT_EQ(clicks, 2);
  std::vector<FractionMove> replayed;
  for (int click = 0; click < clicks; ++click) replayed.push_back(*steps.click(record, row));
  // The first fraction lies flat in the row written afresh: the pass that would put it back
  // finds nothing stacked and turns to stacking it.
  EXPECT_EQ(replayed,
            (std::vector<FractionMove>{{Kind::Stack, kSecond, 1}, {Kind::Stack, kFirst, 0}}));
}

}  // namespace
}  // namespace zarukusu
