#include "engine/plan_cache.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zarukusu::detail {
namespace {

// What a plan depends on: the operators and the groups, not the values.
struct Shape {
  std::uint8_t count = 0;
  std::int16_t group_count = -1;  // no shape has it: an empty entry
  Cells<std::int16_t> op{};
  Cells<std::int16_t> first{};
  Cells<std::int16_t> last{};
  Cells<std::int16_t> func{};

  // Cells 1 to 20 of all four arrays at once, without a branch per cell: the compiler makes a few
  // wide compares of it, cheaper than finding where the counts end. Cells past the counts never
  // change a plan, so a difference there only makes the plan again.
  bool matches(const Side& side) const {
    if (count != side.term_count || group_count != side.group_count) return false;
    std::uint16_t difference = 0;
    for (int i = 1; i < kCells; ++i) {
      difference |= static_cast<std::uint16_t>(
          (op[i] ^ side.term_op[i]) | (first[i] ^ side.group_first[i]) |
          (last[i] ^ side.group_last[i]) | (func[i] ^ side.group_func[i]));
    }
    return difference == 0;
  }

  void take(const Side& side) {
    count = side.term_count;
    group_count = side.group_count;
    op = side.term_op;
    first = side.group_first;
    last = side.group_last;
    func = side.group_func;
  }
};

struct Entry {
  Shape shape;
  std::optional<Plan> plan;
};

// Each thread keeps its own plans: the engine shares no state between threads.
constexpr int kEntries = 8;
thread_local std::array<Entry, kEntries> entries;
thread_local int next_replaced = 0;

}  // namespace

const Plan* plan_for_side(const Side& side) {
  // Counts beyond the arrays: the walk says the record is broken.
  if (side.term_count > kMaxTerms || side.group_count < 0 || side.group_count > kMaxGroups)
    return nullptr;
  for (const Entry& entry : entries) {
    if (entry.shape.matches(side)) return entry.plan ? &*entry.plan : nullptr;
  }
  Entry& entry = entries[next_replaced];
  next_replaced = (next_replaced + 1) % kEntries;
  entry.shape.take(side);
  entry.plan = plan_evaluation(side);
  return entry.plan ? &*entry.plan : nullptr;
}

}  // namespace zarukusu::detail
