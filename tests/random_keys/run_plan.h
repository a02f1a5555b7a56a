#pragma once

// Which seeds to run and how many keys each: a few in the test command, more when asked for
// through the environment, one to replay a failure.

#include <cstdint>
#include <string>
#include <vector>

namespace zarukusu::testing {

struct RunPlan {
  std::vector<std::uint32_t> seeds;
  int keys = 0;
};

// ZARUKUSU_RANDOM_SEEDS: seeds and ranges separated by commas ("7", "1-200", "3,9,20-25");
// ZARUKUSU_RANDOM_KEYS: keys per seed. Either left unset takes the test command's default.
RunPlan run_plan();

// The plan a seeds text and a keys text give, with the defaults for empty ones; throws
// std::invalid_argument for a text that is not a plan.
RunPlan parse_run_plan(const std::string& seeds, const std::string& keys);

}  // namespace zarukusu::testing
