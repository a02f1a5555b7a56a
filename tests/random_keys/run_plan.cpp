/*
 * Turns the two environment texts into the seeds to run and the number of keys for each, using the
 * defaults when a text is empty. Seeds are given as single numbers and inclusive ranges, separated
 * by commas. Any text that is not a whole unsigned number of 32 bits is refused with
 * std::invalid_argument.
 */
#include "random_keys/run_plan.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace zarukusu::testing {

namespace {

// What the test command runs: with the sanitizers, each seed takes about 6 seconds on this
// two-core machine when nothing else runs.
constexpr std::uint32_t kDefaultSeeds[] = {1, 2, 3, 4};
constexpr int kDefaultKeys = 4000;

std::uint32_t number(const std::string& text) {
  std::size_t used = 0;
  // stoul throws invalid_argument when there is no number at all ("x"); the check below refuses
  // trailing text, because "4x" uses 1 of 2 characters.
  const unsigned long value = std::stoul(text, &used);
  if (used != text.size() || value > UINT32_MAX) {
    throw std::invalid_argument("not a seed: " + text);
  }
  return static_cast<std::uint32_t>(value);
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

RunPlan parse_run_plan(const std::string& seeds, const std::string& keys) {
  RunPlan plan;
  if (seeds.empty()) {
    plan.seeds.assign(std::begin(kDefaultSeeds), std::end(kDefaultSeeds));
  } else {
    std::istringstream parts(seeds);
    // "1,,2" gives an empty part, which number refuses; a single trailing comma adds no part.
    for (std::string part; std::getline(parts, part, ',');) {
      // A dash marks a range: "20-22" gives 20, 21 and 22.
      const std::size_t dash = part.find('-');
      if (dash == std::string::npos) {
        plan.seeds.push_back(number(part));
        continue;
      }
      const std::uint32_t first = number(part.substr(0, dash));
      const std::uint32_t last = number(part.substr(dash + 1));
      if (last < first) throw std::invalid_argument("empty range of seeds: " + part);
      // The seed >= first test ends the loop if ++seed wraps back past zero after UINT32_MAX.
      for (std::uint32_t seed = first; seed <= last && seed >= first; ++seed) {
        plan.seeds.push_back(seed);
      }
    }
  }
  // The keys text goes through the same number check, so "many" is refused.
  plan.keys = keys.empty() ? kDefaultKeys : static_cast<int>(number(keys));
  return plan;
}

RunPlan run_plan() {
  return parse_run_plan(environment("ZARUKUSU_RANDOM_SEEDS"), environment("ZARUKUSU_RANDOM_KEYS"));
}

}  // namespace zarukusu::testing
