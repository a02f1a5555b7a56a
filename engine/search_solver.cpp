#include "engine/search_solver.h"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/engine.h"

namespace zarukusu {
namespace {

class HeldBack : public Messages {
 public:
  void show(std::string_view, std::string_view text) override {
    shown = true;
    if (text == kTextBrokenExpression) broken = true;
  }
  bool shown = false;
  bool broken = false;
};

// One side of the equation as the snapshots hold it, with the unknown's terms marked.
struct Side {
  std::uint8_t count;
  const Cells<float>* value;
  const Cells<std::int16_t>* op;
  const Cells<std::int16_t>* var;
  std::int16_t group_count;
  const Cells<std::int16_t>* group_first;
  const Cells<std::int16_t>* group_last;
  const Cells<std::int16_t>* group_func;
};

class Equation {
 public:
  Equation(Module1& m, std::int16_t var_slot)
      : m_(m), link_(static_cast<std::int16_t>(var_slot + 1)) {
    left_ = {m.left_count,       &m.left_value,       &m.left_op,         &m.left_var,
             m.left_group_count, &m.left_group_first, &m.left_group_last, &m.left_group_func};
    right_ = {m.right_count,       &m.right_value,       &m.right_op,         &m.right_var,
              m.right_group_count, &m.right_group_first, &m.right_group_last, &m.right_group_func};
    left_has_unknown_ = holds_unknown(left_);
    right_has_unknown_ = holds_unknown(right_);
    // A side without the unknown is worth the same at every trial.
    if (!left_has_unknown_) left_constant_ = evaluate(left_, 0);
    if (!right_has_unknown_) right_constant_ = evaluate(right_, 0);
  }

  bool has_unknown() const { return left_has_unknown_ || right_has_unknown_; }
  // A side whose record is broken has no value at any trial: that is no equation to search.
  bool broken() const { return broken_; }

  // left - right at x; none where either side has no value.
  std::optional<double> difference(float x) {
    const auto left = left_has_unknown_ ? evaluate(left_, x) : left_constant_;
    const auto right = right_has_unknown_ ? evaluate(right_, x) : right_constant_;
    if (!left || !right) return std::nullopt;
    last_scale_ = std::max(std::fabs(*left), std::fabs(*right));
    return double{*left} - *right;
  }
  float last_scale() const { return last_scale_; }

 private:
  bool holds_unknown(const Side& side) const {
    for (int i = 1; i <= side.count && i <= kMaxTerms; ++i) {
      if ((*side.var)[i] == link_) return true;
    }
    return false;
  }

  std::optional<float> evaluate(const Side& side, float x) {
    m_.term_count = side.count;
    m_.group_count = side.group_count;
    for (int i = 1; i <= side.count && i <= kMaxTerms; ++i) {
      m_.term_value[i] = (*side.var)[i] == link_ ? x : (*side.value)[i];
      m_.term_op[i] = (*side.op)[i];
    }
    for (int k = 1; k <= side.group_count && k <= kMaxGroups; ++k) {
      m_.group_first[k] = (*side.group_first)[k];
      m_.group_last[k] = (*side.group_last)[k];
      m_.group_func[k] = (*side.group_func)[k];
    }
    HeldBack held;
    evaluate_expression(m_, held);
    broken_ = broken_ || held.broken;
    if (held.shown || m_.calc_failed) return std::nullopt;
    return m_.calc_result;
  }

  Module1& m_;
  std::int16_t link_;
  Side left_{};
  Side right_{};
  bool left_has_unknown_ = false;
  bool right_has_unknown_ = false;
  bool broken_ = false;
  std::optional<float> left_constant_;
  std::optional<float> right_constant_;
  float last_scale_ = 0;
};

struct Trial {
  float x;
  double difference;
};

// Trial points from the smallest magnitude outwards, on one sign: 1, 2 and 5 of every decade from
// 1e-7 to 1e30.
std::vector<float> trial_magnitudes() {
  std::vector<float> points;
  for (int decade = -7; decade <= 30; ++decade) {
    for (const double mantissa : {1.0, 2.0, 5.0}) {
      const double x = mantissa * std::pow(10.0, decade);
      if (x <= 1e30) points.push_back(static_cast<float>(x));
    }
  }
  return points;
}

struct Candidate {
  float low;   // the end nearer zero
  float high;  // the end further out (equal to low for an exact zero)
  double low_difference;
  double high_difference;
};

// The root inside a sign change, to the float whose difference is smallest; none when the
// change is a jump (a pole) rather than a root, or a side has no value on the way.
std::optional<float> refine(Equation& equation, const Candidate& c) {
  if (c.low == c.high) return c.low;
  struct NoValue {};
  auto f = [&](double x) {
    const auto d = equation.difference(static_cast<float>(x));
    if (!d) throw NoValue{};
    return *d;
  };
  // Stops once the ends are the same or neighbouring floats.
  auto close_enough = [](double a, double b) {
    const float fa = static_cast<float>(a);
    const float fb = static_cast<float>(b);
    return fa == fb || std::nextafter(fa, fb) == fb;
  };
  float low = std::min(c.low, c.high);
  float high = std::max(c.low, c.high);
  double f_low = c.low < c.high ? c.low_difference : c.high_difference;
  double f_high = c.low < c.high ? c.high_difference : c.low_difference;
  try {
    std::uintmax_t iterations = 200;
    const auto [a, b] = boost::math::tools::toms748_solve(f, double{low}, double{high}, f_low,
                                                          f_high, close_enough, iterations);
    low = static_cast<float>(a);
    high = static_cast<float>(b);
    f_low = f(low);
    f_high = f(high);
  } catch (const NoValue&) {
    return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const bool low_better = std::fabs(f_low) <= std::fabs(f_high);
  const float x = low_better ? low : high;

  // Checked by substitution: both sides agree to a few units in the last place of the larger
  // one; or the sign changes between x and its neighbouring float, so that no float comes closer,
  // and the difference there is small beside the sides or beside x: a root whose sides cancel
  // (exp(x) + x = 0), not a pole, where the sides leap (tan at 90 degrees).
  const auto d = equation.difference(x);
  if (!d) return std::nullopt;
  const double scale = equation.last_scale();
  const double ulp = std::nextafter(static_cast<float>(scale), FLT_MAX) - scale;
  if (std::fabs(*d) <= 4 * ulp) return x;
  const bool neighbours = std::nextafter(low, high) == high;
  const bool sign_change = (f_low < 0) != (f_high < 0);
  const bool small = std::fabs(*d) <= scale * 0x1p-10 ||
                     std::fabs(*d) <= 1e-3 * std::max(1.0, std::fabs(double{x}));
  if (neighbours && sign_change && small) return x;
  return std::nullopt;
}

// Nearer zero first; the positive one on equal magnitude.
bool nearer_zero(float a, float b) {
  if (std::fabs(a) != std::fabs(b)) return std::fabs(a) < std::fabs(b);
  return a > b;
}

}  // namespace

SearchSolution solve_by_search(Module1& m, Messages& messages, std::int16_t var_slot) {
  SearchSolution solution;
  Equation equation(m, var_slot);
  // Both sides have been evaluated once after this trial.
  const auto at_zero = equation.difference(0);
  if (equation.broken()) {
    messages.show(kTitleError, kTextBrokenExpression);
    return solution;
  }
  std::vector<Candidate> candidates;
  if (equation.has_unknown()) {
    static const std::vector<float> magnitudes = trial_magnitudes();
    if (at_zero && *at_zero == 0) candidates.push_back({0, 0, 0, 0});
    // Both signs, walking outwards; a change of sign between neighbouring trials, or a trial that
    // lands on a root, is a candidate. Where a side has no value the walk finds the edge of the
    // values first, so that a root between the edge and the next trial is not lost.
    auto consider = [&](const Trial& a, const Trial& b) {
      if (b.difference == 0) {
        candidates.push_back({b.x, b.x, 0, 0});
      } else if (a.difference != 0 && (a.difference < 0) != (b.difference < 0)) {
        candidates.push_back({a.x, b.x, a.difference, b.difference});
      }
    };
    auto edge = [&](Trial valued, float without) {
      for (int step = 0; step < 48; ++step) {
        const float middle = static_cast<float>((double{valued.x} + without) / 2);
        if (middle == valued.x || middle == without) break;
        if (const auto d = equation.difference(middle)) {
          valued = {middle, *d};
        } else {
          without = middle;
        }
      }
      return valued;
    };
    for (const float sign : {1.0f, -1.0f}) {
      std::optional<Trial> previous;
      std::optional<float> without_value;
      if (at_zero) {
        previous = Trial{0, *at_zero};
      } else {
        without_value = 0.0f;
      }
      for (const float magnitude : magnitudes) {
        const float x = sign * magnitude;
        const auto d = equation.difference(x);
        if (!d) {
          if (previous) consider(*previous, edge(*previous, x));
          previous.reset();
          without_value = x;
          continue;
        }
        const Trial here{x, *d};
        if (!previous && without_value) previous = edge(here, *without_value);
        if (previous) {
          consider(*previous, here);
        } else if (here.difference == 0) {
          candidates.push_back({x, x, 0, 0});
        }
        previous = here;
      }
    }
  }
  // Brackets nearest zero first.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) {
                     const float inner_a = std::fabs(a.low) < std::fabs(a.high) ? a.low : a.high;
                     const float inner_b = std::fabs(b.low) < std::fabs(b.high) ? b.low : b.high;
                     return nearer_zero(inner_a, inner_b);
                   });

  // Refine candidates outwards until the nearest root is certain and a second one has been
  // seen (or a few brackets turned out to be poles).
  constexpr int kMostRefinements = 12;
  std::optional<float> best;
  int refinements = 0;
  for (const Candidate& candidate : candidates) {
    const float inner = std::min(std::fabs(candidate.low), std::fabs(candidate.high));
    if (best && solution.other_roots && inner > std::fabs(*best)) break;
    if (++refinements > kMostRefinements) break;
    const auto root = refine(equation, candidate);
    if (!root) continue;
    const float value = *root == 0 ? 0.0f : *root;  // no negative zero
    if (!best) {
      best = value;
    } else if (value != *best) {
      solution.other_roots = true;
      if (nearer_zero(value, *best)) best = value;
    }
  }
  if (!best) {
    messages.show(kTitleError, kTextNoSolution);
    return solution;
  }
  solution.found = true;
  solution.value = *best;
  return solution;
}

}  // namespace zarukusu
