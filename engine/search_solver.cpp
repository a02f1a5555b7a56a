#include "engine/search_solver.h"

#include <algorithm>
#include <array>
#include <boost/math/tools/toms748_solve.hpp>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/evaluation_plan.h"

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
    left_.side = {m.left_count,       &m.left_value,       &m.left_op,         &m.left_var,
                  m.left_group_count, &m.left_group_first, &m.left_group_last, &m.left_group_func};
    right_.side = {m.right_count,       &m.right_value,      &m.right_op,
                   &m.right_var,        m.right_group_count, &m.right_group_first,
                   &m.right_group_last, &m.right_group_func};
    for (Trials* trials : {&left_, &right_}) {
      if (holds_unknown(trials->side)) {
        prepare(*trials);
      } else {
        // A side without the unknown is worth the same at every trial.
        trials->constant = walk(trials->side, 0);
      }
    }
  }

  bool has_unknown() const { return left_.has_unknown || right_.has_unknown; }
  // A side whose record is broken has no value at any trial: that is no equation to search.
  bool broken() const { return broken_; }

  // left - right at x; none where either side has no value.
  std::optional<double> difference(float x) {
    return difference_of(value_at(left_, x), value_at(right_, x));
  }
  // The same, with the sides walked through the record: the walk tells a broken record.
  std::optional<double> walked_difference(float x) {
    return difference_of(left_.has_unknown ? walk(left_.side, x) : left_.constant,
                         right_.has_unknown ? walk(right_.side, x) : right_.constant);
  }
  float last_scale() const { return last_scale_; }

 private:
  static constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

  // One side at the trials: its value where the unknown is not in it, or its planned steps and
  // its terms, into which each trial puts its value of the unknown.
  struct Trials {
    Side side{};
    bool has_unknown = false;
    float constant = kNoValue;
    std::optional<detail::Plan> plan;  // none for a side the walk must take
    detail::PlanCells cells;
    std::array<std::uint8_t, kMaxTerms> unknown_terms{};
    int unknown_count = 0;
  };

  bool holds_unknown(const Side& side) const {
    for (int i = 1; i <= side.count && i <= kMaxTerms; ++i) {
      if ((*side.var)[i] == link_) return true;
    }
    return false;
  }

  void prepare(Trials& trials) {
    trials.has_unknown = true;
    load(trials.side, 0);
    trials.plan = detail::plan_evaluation(m_);
    std::copy(m_.term_value.begin() + 1, m_.term_value.end(), trials.cells.begin() + 1);
    for (int i = 1; i <= trials.side.count && i <= kMaxTerms; ++i) {
      if ((*trials.side.var)[i] == link_) {
        trials.unknown_terms[trials.unknown_count++] = static_cast<std::uint8_t>(i);
      }
    }
  }

  std::optional<double> difference_of(float left, float right) {
    if (!std::isfinite(left) || !std::isfinite(right)) return std::nullopt;
    last_scale_ = std::max(std::fabs(left), std::fabs(right));
    return double{left} - right;
  }

  // The side's value at x; not a finite number where the walk shows a message there.
  float value_at(Trials& trials, float x) {
    if (!trials.has_unknown) return trials.constant;
    if (!trials.plan) return walk(trials.side, x);
    for (int n = 0; n < trials.unknown_count; ++n) trials.cells[trials.unknown_terms[n]] = x;
    return detail::run_plan(*trials.plan, trials.cells);
  }

  void load(const Side& side, float x) {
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
  }

  float walk(const Side& side, float x) {
    load(side, x);
    HeldBack held;
    evaluate_expression(m_, held);
    broken_ = broken_ || held.broken;
    if (held.shown || m_.calc_failed) return kNoValue;
    return m_.calc_result;
  }

  Module1& m_;
  std::int16_t link_;
  Trials left_;
  Trials right_;
  bool broken_ = false;
  float last_scale_ = 0;
};

struct Trial {
  float x;
  double difference;
};

// Trial points from the smallest magnitude outwards, on one sign: 1, 2 and 5 of every decade from
// 1e-7 to 1e30.
const std::vector<float>& trial_magnitudes() {
  static const std::vector<float> points = [] {
    std::vector<float> magnitudes;
    for (int decade = -7; decade <= 30; ++decade) {
      for (const double mantissa : {1.0, 2.0, 5.0}) {
        const double x = mantissa * std::pow(10.0, decade);
        if (x <= 1e30) magnitudes.push_back(static_cast<float>(x));
      }
    }
    return magnitudes;
  }();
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

// The trial points of one sign, walked outwards. A change of sign between neighbouring trials, or
// a trial that lands on a root, is a bracket. Where a side has no value the walk finds the edge
// of the values first, so that a root between the edge and the next trial is not lost.
class SignWalk {
 public:
  SignWalk(Equation& equation, float sign, std::optional<double> at_zero)
      : equation_(equation), magnitudes_(trial_magnitudes()), sign_(sign) {
    if (at_zero) {
      previous_ = Trial{0, *at_zero};
    } else {
      without_value_ = 0.0f;
    }
  }

  bool done() const { return next_ == magnitudes_.size(); }
  // The magnitude of the last trial taken: every bracket still to come lies at least this far out
  // (its end nearer zero is this trial or beyond it).
  float reached() const { return reached_; }

  // Takes the next trial point. A step finds at most one bracket, which waits in `found` until it
  // is taken.
  void step() {
    const float magnitude = magnitudes_[next_++];
    reached_ = magnitude;
    const float x = sign_ * magnitude;
    const auto d = equation_.difference(x);
    if (!d) {
      if (previous_) consider(*previous_, edge(*previous_, x));
      previous_.reset();
      without_value_ = x;
      return;
    }
    const Trial here{x, *d};
    if (!previous_ && without_value_) previous_ = edge(here, *without_value_);
    if (previous_) {
      consider(*previous_, here);
    } else if (here.difference == 0) {
      found = Candidate{x, x, 0, 0};
    }
    previous_ = here;
  }

  std::optional<Candidate> found;

 private:
  void consider(const Trial& a, const Trial& b) {
    if (b.difference == 0) {
      found = Candidate{b.x, b.x, 0, 0};
    } else if (a.difference != 0 && (a.difference < 0) != (b.difference < 0)) {
      found = Candidate{a.x, b.x, a.difference, b.difference};
    }
  }

  Trial edge(Trial valued, float without) {
    for (int step = 0; step < 48; ++step) {
      const float middle = static_cast<float>((double{valued.x} + without) / 2);
      if (middle == valued.x || middle == without) break;
      if (const auto d = equation_.difference(middle)) {
        valued = {middle, *d};
      } else {
        without = middle;
      }
    }
    return valued;
  }

  Equation& equation_;
  const std::vector<float>& magnitudes_;
  float sign_;
  std::size_t next_ = 0;
  float reached_ = 0;
  std::optional<Trial> previous_;
  std::optional<float> without_value_;
};

// The brackets of both signs nearest zero first (the positive one first at equal distance, an
// exact root at zero before all), each sign walked only as far as that order needs.
class Brackets {
 public:
  Brackets(Equation& equation, std::optional<double> at_zero)
      : walks_{SignWalk(equation, 1.0f, at_zero), SignWalk(equation, -1.0f, at_zero)} {
    if (at_zero && *at_zero == 0) at_zero_ = Candidate{0, 0, 0, 0};
  }

  // The next bracket; none when there is none left, or when every one left lies further out than
  // `limit`.
  std::optional<Candidate> next(float limit) {
    if (at_zero_) return std::exchange(at_zero_, std::nullopt);
    for (;;) {
      // The walk whose next bracket comes first, or could: a waiting bracket's distance, or the
      // distance its walk has reached; the positive walk first at equal distance.
      SignWalk* first = nullptr;
      float first_distance = 0;
      for (SignWalk& walk : walks_) {
        if (!walk.found && walk.done()) continue;
        const float distance = walk.found ? inner_distance(*walk.found) : walk.reached();
        if (!first || distance < first_distance) {
          first = &walk;
          first_distance = distance;
        }
      }
      if (!first || first_distance > limit) return std::nullopt;
      if (first->found) return std::exchange(first->found, std::nullopt);
      first->step();
    }
  }

 private:
  static float inner_distance(const Candidate& c) {
    return std::min(std::fabs(c.low), std::fabs(c.high));
  }

  std::array<SignWalk, 2> walks_;  // positive, negative
  std::optional<Candidate> at_zero_;
};

}  // namespace

SearchSolution solve_by_search(Module1& m, Messages& messages, std::int16_t var_slot) {
  SearchSolution solution;
  Equation equation(m, var_slot);
  // Both sides have been walked once after this trial.
  const auto at_zero = equation.walked_difference(0);
  if (equation.broken()) {
    messages.show(kTitleError, kTextBrokenExpression);
    return solution;
  }

  // Refine brackets outwards until the nearest root is certain and a second one has been seen
  // (or a few brackets turned out to be poles).
  constexpr int kMostRefinements = 12;
  std::optional<float> best;
  if (equation.has_unknown()) {
    Brackets brackets(equation, at_zero);
    for (int refinements = 1; refinements <= kMostRefinements; ++refinements) {
      const float limit = best && solution.other_roots ? std::fabs(*best) : INFINITY;
      const auto candidate = brackets.next(limit);
      if (!candidate) break;
      const auto root = refine(equation, *candidate);
      if (!root) continue;
      const float value = *root == 0 ? 0.0f : *root;  // no negative zero
      if (!best) {
        best = value;
      } else if (value != *best) {
        solution.other_roots = true;
        if (nearer_zero(value, *best)) best = value;
      }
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
