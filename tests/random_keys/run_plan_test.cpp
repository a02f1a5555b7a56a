/*
 * Checks parse_run_plan on a single replay seed, a list with a range, and the defaults, and checks
 * that texts which are not plans are refused.
 */
#include "random_keys/run_plan.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zarukusu::testing {
namespace {

TEST(RandomKeysRunPlan, ReadsSeedsRangesAndKeys) {
  const RunPlan replay = parse_run_plan("7", "120");
  EXPECT_EQ(replay.seeds, (std::vector<std::uint32_t>{7}));
  EXPECT_EQ(replay.keys, 120);

  EXPECT_EQ(parse_run_plan("3,9,20-22", "1").seeds, (std::vector<std::uint32_t>{3, 9, 20, 21, 22}));

  const RunPlan standard = parse_run_plan("", "");
  EXPECT_FALSE(standard.seeds.empty());
  EXPECT_GT(standard.keys, 0);
}

TEST(RandomKeysRunPlan, RefusesWhatIsNoPlan) {
  // In turn: not a number, a range that runs backwards, an empty part between commas, and a number
  // followed by other text.
  for (const char* seeds : {"x", "5-2", "1,,2", "4x"}) {
    EXPECT_THROW(parse_run_plan(seeds, ""), std::invalid_argument) << seeds;
  }
  EXPECT_THROW(parse_run_plan("1", "many"), std::invalid_argument);
}

}  // namespace
}  // namespace zarukusu::testing
