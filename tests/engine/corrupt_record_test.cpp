#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "engine/engine.h"
#include "side_builder.h"

namespace zarukusu {
namespace {

// Arbitrary records — any counts, codes, bounds and values — must never make the engine read
// or write outside its arrays (the sanitizers watch) nor touch cell 0.
TEST(CorruptRecords, NeverReachOutsideTheArrays) {
  std::mt19937 random(7);
  const float specials[] = {0,
                            1,
                            -1,
                            0.5f,
                            2,
                            1e38f,
                            -1e38f,
                            1e-38f,
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int round = 0; round < 20000; ++round) {
    Module1 m;
    m.buffer.term_count = static_cast<std::uint8_t>(pick(0, 3) == 0 ? pick(0, 255) : pick(0, 20));
    m.buffer.group_count = static_cast<std::int16_t>(pick(0, 3) == 0 ? pick(-5, 40) : pick(0, 6));
    for (int i = 1; i < kCells; ++i) {
      m.buffer.term_value[i] =
          pick(0, 2) == 0 ? specials[pick(0, 9)] : static_cast<float>(pick(-9, 9));
      m.buffer.term_op[i] = static_cast<std::int16_t>(pick(0, 9) == 0 ? pick(-3, 12) : pick(0, 6));
      m.buffer.group_func[i] = static_cast<std::int16_t>(pick(0, 16));
      m.buffer.group_first[i] = static_cast<std::int16_t>(pick(-1, 21));
      m.buffer.group_last[i] = static_cast<std::int16_t>(pick(-1, 21));
    }
    m.unknown_term = static_cast<std::uint8_t>(pick(0, 22));
    m.solve_value = specials[pick(0, 9)];
    testing::RecordedMessages messages;
    Module1 evaluated = m;
    evaluate_expression(evaluated, messages);
    ASSERT_TRUE(testing::cells_zero_untouched(evaluated));
    solve_for_unknown(m, messages);
    ASSERT_TRUE(testing::cells_zero_untouched(m));
    // Whatever came out is a number to show or nothing at all, never an infinity.
    ASSERT_FALSE(std::isinf(evaluated.calc_result));
    ASSERT_FALSE(std::isinf(m.solve_value));
  }
}

}  // namespace
}  // namespace zarukusu
