#include "engine/search_solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/calculation.h"
#include "engine/engine.h"
#include "engine/evaluation_plan.h"

namespace zarukusu {
namespace {

// Messages of a trial are not shown: a trial where a side shows one has no value there.
class HeldBack : public Messages {
 public:
  void show(std::string_view, std::string_view) override {}
};

// The search on the numbers of one mode: Real is float in the float mode, where every trial and
// every refinement moves between floats, and double in the double-precision mode, down to
// neighbouring doubles.
template <typename Real>
struct RootSearch {
  static constexpr bool kPrecise = std::is_same_v<Real, double>;
  using Bits = std::conditional_t<kPrecise, std::uint64_t, std::uint32_t>;

  // The values of the two sides at one trial, both finite.
  struct Sides {
    Real left;
    Real right;
    double difference() const { return double{left} - right; }
    // The larger magnitude of the two.
    Real scale() const { return std::max(std::fabs(left), std::fabs(right)); }
  };

  class Equation {
   public:
    Equation(Module1& m, std::int16_t var_slot)
        : m_(m), link_(static_cast<std::int16_t>(var_slot + 1)) {
      left_.side = &m.left;
      right_.side = &m.right;
      for (Trials* trials : {&left_, &right_}) {
        if (holds_unknown(*trials->side)) {
          prepare(*trials);
        } else {
          // A side without the unknown is worth the same at every trial.
          trials->constant = walk(*trials->side, 0);
        }
      }
    }

    bool has_unknown() const { return left_.has_unknown || right_.has_unknown; }
    // A side whose record is broken has no value at any trial: that is no equation to search.
    bool broken() const { return broken_; }

    // Both sides at x; none where either has no value. The right side is worked out first: a
    // walked side may read what the walk before it left in calc_result.
    std::optional<Sides> sides(Real x) {
      const Real right = value_at(right_, x);
      const Real left = value_at(left_, x);
      return sides_of(left, right);
    }
    // left - right at x; none where either side has no value.
    std::optional<double> difference(Real x) {
      const Real right = value_at(right_, x);
      const Real left = value_at(left_, x);
      return difference_of(left, right);
    }
    // The same, with the sides walked: the walk tells a broken record.
    std::optional<double> walked_difference(Real x) {
      const Real right = right_.has_unknown ? walk(*right_.side, x) : right_.constant;
      const Real left = left_.has_unknown ? walk(*left_.side, x) : left_.constant;
      return difference_of(left, right);
    }

   private:
    static constexpr Real kNoValue = std::numeric_limits<Real>::quiet_NaN();

    // One side at the trials: its value where the unknown is not in it, or its planned steps and
    // its terms, into which each trial puts its value of the unknown.
    struct Trials {
      const Side* side = nullptr;
      bool has_unknown = false;
      Real constant = kNoValue;
      bool planned = false;  // false for a side the walk must take
      detail::Plan plan;
      detail::PlanCells cells;
      detail::PlanCell unknown_cell = detail::kZeroCell;  // where the plan reads the unknown
    };

    bool holds_unknown(const Side& side) const {
      for (int i = 1; i <= side.term_count && i <= kMaxTerms; ++i) {
        if (side.term_var[i] == link_) return true;
      }
      return false;
    }

    void prepare(Trials& trials) {
      trials.has_unknown = true;
      const Side& side = *trials.side;
      const std::optional<detail::Plan> plan = detail::plan_evaluation(side);
      if (!plan) return;
      std::array<std::uint8_t, kMaxTerms> unknown_terms{};
      int unknown_count = 0;
      for (int i = 1; i < kCells; ++i) {
        const bool unknown = i <= side.term_count && side.term_var[i] == link_;
        trials.cells[i] = unknown ? 0 : side.term_value[i];
        if (unknown) unknown_terms[unknown_count++] = static_cast<std::uint8_t>(i);
      }
      // Only the unknown changes from trial to trial: what does not depend on it is worked out
      // once.
      trials.planned = true;
      trials.plan = detail::specialise_plan(
          *plan, std::span(unknown_terms.data(), static_cast<std::size_t>(unknown_count)),
          trials.cells, kPrecise);
      trials.unknown_cell = unknown_terms[0];
    }

    static std::optional<Sides> sides_of(Real left, Real right) {
      if (!difference_of(left, right)) return std::nullopt;
      return Sides{left, right};
    }
    static std::optional<double> difference_of(Real left, Real right) {
      const double difference = double{left} - right;
      // Finite exactly when both sides are.
      if (!std::isfinite(difference)) return std::nullopt;
      return difference;
    }

    // The side's value at x; not a finite number where the walk shows a message there.
    Real value_at(Trials& trials, Real x) {
      if (!trials.has_unknown) return trials.constant;
      if (!trials.planned) return walk(*trials.side, x);
      trials.cells[trials.unknown_cell] = x;
      return static_cast<Real>(detail::run_plan(trials.plan, trials.cells, kPrecise));
    }

    // The side evaluated with x in the unknown's terms, its messages held back.
    Real walk(const Side& side, Real x) {
      trial_ = side;
      for (int i = 1; i <= side.term_count && i <= kMaxTerms; ++i) {
        if (side.term_var[i] == link_) trial_.term_value[i] = x;
      }
      HeldBack held;
      detail::Calculation calculation(m_, held);
      detail::evaluate_planned(calculation, trial_);
      broken_ = broken_ || calculation.broken_record();
      if (calculation.showed_message() || m_.calc_failed) return kNoValue;
      return static_cast<Real>(m_.calc_result);
    }

    Module1& m_;
    std::int16_t link_;
    Trials left_;
    Trials right_;
    Side trial_;
    bool broken_ = false;
  };

  struct Trial {
    Real x;
    double difference;
  };

  // Trial points from the smallest magnitude outwards, on one sign: 1, 2 and 5 of every decade from
  // 1e-7 up to 1e30 itself.
  static constexpr std::size_t kTrialCount = 37 * 3 + 1;
  static const std::array<Real, kTrialCount>& trial_magnitudes() {
    static const std::array<Real, kTrialCount> points = [] {
      std::array<Real, kTrialCount> magnitudes{};
      std::size_t count = 0;
      for (int decade = -7; decade <= 30; ++decade) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
          const double x = mantissa * std::pow(10.0, decade);
          if (x <= 1e30) magnitudes.at(count++) = static_cast<Real>(x);
        }
      }
      return magnitudes;
    }();
    return points;
  }

  // A change of sign between two trials, or a trial that lands on a root.
  struct Bracket {
    Real low;   // the end nearer zero
    Real high;  // the end further out (equal to low for an exact zero)
    double low_difference;
    double high_difference;
  };

  // Three trials in a row of one sign where the middle one is the smallest in magnitude: the sides
  // may touch between the outer two without crossing.
  struct Dip {
    Real low;
    Real high;
  };

  // The gap from a finite number of magnitude `magnitude` (not negative) to the next one up: what
  // std::nextafter(magnitude, max) - magnitude gives, without a call into the library on every
  // trial. None above the largest number.
  static double gap_above(Real magnitude) {
    if (magnitude == std::numeric_limits<Real>::max()) return 0;
    return double{std::bit_cast<Real>(std::bit_cast<Bits>(magnitude) + 1)} - magnitude;
  }

  // Substitution: both sides agree to a few units in the last place of the larger one.
  static bool agree(const Sides& sides) {
    return std::fabs(sides.difference()) <= 4 * gap_above(sides.scale());
  }
  static bool sides_agree(Equation& equation, Real x) {
    const auto at_x = equation.sides(x);
    return at_x && agree(*at_x);
  }

  // The root inside a sign change, to the Real whose difference is smallest; none when the
  // change is a jump (a pole) rather than a root, or a side has no value on the way.
  static std::optional<Real> refine(Equation& equation, const Bracket& c) {
    if (c.low == c.high) return c.low;
    struct NoValue {};
    auto f = [&](double x) {
      const auto d = equation.difference(static_cast<Real>(x));
      if (!d) throw NoValue{};
      return *d;
    };
    // Stops once the ends are the same or neighbouring floats. The solver's own tolerance keeps it
    // a few doubles apart (and on negative numbers from closing in at all): in the double mode it
    // stops within a few, and the halving below takes the rest.
    auto close_enough = [](double a, double b) {
      if constexpr (kPrecise) {
        return std::fabs(b - a) <= 8 * gap_above(std::max(std::fabs(a), std::fabs(b)));
      }
      const Real fa = static_cast<Real>(a);
      const Real fb = static_cast<Real>(b);
      return fa == fb || std::nextafter(fa, fb) == fb;
    };
    Real low = std::min(c.low, c.high);
    Real high = std::max(c.low, c.high);
    double f_low = c.low < c.high ? c.low_difference : c.high_difference;
    double f_high = c.low < c.high ? c.high_difference : c.low_difference;
    try {
      std::uintmax_t iterations = 200;
      const auto [a, b] = boost::math::tools::toms748_solve(f, double{low}, double{high}, f_low,
                                                            f_high, close_enough, iterations);
      low = static_cast<Real>(a);
      high = static_cast<Real>(b);
      f_low = f(low);
      f_high = f(high);
      if constexpr (kPrecise) {
        // Halve the last few doubles down to neighbouring ones.
        while (low < high && std::nextafter(low, high) != high && (f_low < 0) != (f_high < 0) &&
               f_low != 0 && f_high != 0) {
          const Real middle = low + (high - low) / 2;
          const double there = f(middle);
          if ((there < 0) == (f_low < 0) && there != 0) {
            low = middle;
            f_low = there;
          } else {
            high = middle;
            f_high = there;
          }
        }
      }
    } catch (const NoValue&) {
      return std::nullopt;
    } catch (const std::exception&) {
      return std::nullopt;
    }
    const bool low_better = std::fabs(f_low) <= std::fabs(f_high);
    const Real x = low_better ? low : high;

    // Checked by substitution; or the sign changes between x and its neighbouring Real, so that
    // no Real comes closer, and the difference there is small beside the sides or beside x: a root
    // whose sides cancel (exp(x) + x = 0), not a pole, where the sides leap (tan at 90 degrees).
    const auto at_x = equation.sides(x);
    if (!at_x) return std::nullopt;
    if (agree(*at_x)) return x;
    const double d = at_x->difference();
    const double scale = at_x->scale();
    const bool neighbours = std::nextafter(low, high) == high;
    const bool sign_change = (f_low < 0) != (f_high < 0);
    const bool small = std::fabs(d) <= scale * 0x1p-10 ||
                       std::fabs(d) <= 1e-3 * std::max(1.0, std::fabs(double{x}));
    if (neighbours && sign_change && small) return x;
    return std::nullopt;
  }

  // 10^n as std::pow gives it, from a table for the places a double has.
  static double power_of_ten(int n) {
    constexpr int kLeast = -350;
    static const auto powers = [] {
      std::array<double, 661> table{};
      for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = std::pow(10.0, static_cast<int>(i) + kLeast);
      }
      return table;
    }();
    const auto index = static_cast<std::size_t>(n - kLeast);
    return index < powers.size() ? powers[index] : std::pow(10.0, n);
  }

  // The Real with the fewest significant digits in [low, high] (low <= high), the one nearest the
  // middle among those.
  static Real plainest_between(Real low, Real high) {
    if (low <= 0 && high >= 0) return 0;
    const double middle = (double{low} + high) / 2;
    const double largest = std::max(std::fabs(low), std::fabs(high));
    const int leading = static_cast<int>(std::floor(std::log10(largest)));
    for (int digits = 1; digits <= std::numeric_limits<Real>::max_digits10; ++digits) {
      const double unit = power_of_ten(leading - digits + 1);
      const double nearest =
          std::clamp(std::round(middle / unit) * unit, std::ceil(low / unit) * unit,
                     std::floor(high / unit) * unit);
      const Real candidate = static_cast<Real>(nearest);
      if (candidate >= low && candidate <= high) return candidate;
    }
    return static_cast<Real>(middle);
  }

  // The far end of the run of floats from x towards `limit` where the sides agree, to within an
  // eighth of the run: steps doubling from one float until they leave it, then halvings. In the
  // double mode `doublings` is how many doublings of the step stayed in the run on the other side
  // of x, if known (a run about a touching root is about as wide on both sides; -1 when not even
  // the neighbouring double did), and becomes how many did on this side.
  static Real agreeing_run_end(Equation& equation, Real x, Real limit,
                               std::optional<int>& doublings) {
    const double direction = limit > x ? 1 : -1;
    double inside = x;
    double step = std::fabs(std::nextafter(x, limit) - double{x});
    double outside = limit;
    if constexpr (kPrecise) {
      // A run of doubles is from one to some fifty doublings wide: the doublings that stay in it
      // are found by halving their number.
      auto doubled = [&](int k) {  // x and k doublings of the step (k below 64)
        return x + direction * step * static_cast<double>(std::uint64_t{1} << k);
      };
      auto within = [&](double y) { return (y - limit) * direction < 0; };
      auto stays = [&](int k) {
        const double y = doubled(k);
        return within(y) && sides_agree(equation, static_cast<Real>(y));
      };
      int in = -1;  // x itself
      int out = 64;
      if (doublings && *doublings < 63) {
        // As many as on the other side first (x itself when none stayed there), and one more.
        const int other = *doublings;
        if (other >= 0) (stays(other) ? in : out) = other;
        if (in == other) (stays(other + 1) ? in : out) = other + 1;
      }
      while (out - in > 1) {
        const int middle = (in + out) / 2;
        (stays(middle) ? in : out) = middle;
      }
      doublings = in;
      if (in >= 0) inside = doubled(in);
      if (out < 64 && within(doubled(out))) outside = doubled(out);
    } else {
      for (int doubling = 0; doubling < 64; ++doubling, step *= 2) {
        const double y = x + direction * step;
        if ((y - limit) * direction >= 0) break;
        if (!sides_agree(equation, static_cast<Real>(y))) {
          outside = y;
          break;
        }
        inside = y;
      }
    }
    for (int halving = 0; halving < 3; ++halving) {
      const double middle = (inside + outside) / 2;
      if constexpr (kPrecise) {
        // Neighbouring doubles have no double between them: the middle is one of the ends, each
        // already weighed (the far one unless it is the limit), so no halving can move either.
        if (middle == inside || (middle == outside && outside != limit)) break;
      }
      if (sides_agree(equation, static_cast<Real>(middle))) {
        inside = middle;
      } else {
        outside = middle;
      }
    }
    return static_cast<Real>(inside);
  }

  // Where the double mode's walk from the minimiser's x ends.
  struct WalkEnd {
    std::optional<Real> agreeing;  // a Real in the run where the sides agree
    std::optional<Real> crossing;  // the root where the sides turned out to cross
  };

  // The double mode's walk from x, the minimiser's, in strides halving from `stride`: it ends where
  // the sides agree, since the root taken is the plainest number of the run where they do, wherever
  // the least difference lies in it. Each stride weighs both neighbours, then the least of the
  // parabola through the three differences, which is the root itself once the strides are small
  // beside the curve: strides halving alone gain one bit of it for every two trials, and a double
  // has more than twice the bits of a float. Where the sides cross between two trials, the root
  // finder closes in on the crossing instead; where two strides in a row see one parabola whose
  // least lies far above agreement, the sides do not touch.
  static WalkEnd walk_to_agreement(Equation& equation, Real x, double stride, Real low, Real high) {
    struct Weighed {
      Real x;
      Sides sides;
      double magnitude() const { return std::fabs(sides.difference()); }
    };
    auto weigh = [&](Real at) -> std::optional<Weighed> {
      const auto sides = equation.sides(at);
      if (!sides) return std::nullopt;
      return Weighed{at, *sides};
    };
    std::optional<Weighed> here = weigh(x);
    if (!here) return {};
    double least = here->magnitude();
    Real left_behind = x;  // where the last move came from: no less there, no need to look again
    // The parabola the last stride saw, when it moved nowhere: its bend (second difference over the
    // stride squared) and its least.
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    double previous_bend = kNone;
    double previous_lowest = kNone;
    for (int move = 0; move < 64; ++move) {
      if (agree(here->sides)) return {here->x, {}};
      const double difference = here->sides.difference();
      auto crossed = [&](const Weighed& there) {
        const double d = there.sides.difference();
        return d != 0 && difference != 0 && (d < 0) != (difference < 0);
      };
      const double unit = gap_above(std::fabs(here->x));
      const double reach = std::max(stride, unit);
      std::array<double, 2> beside{};
      int weighed = 0;
      std::optional<Weighed> better;
      for (const Real next :
           {static_cast<Real>(here->x - reach), static_cast<Real>(here->x + reach)}) {
        if (next == here->x || next == left_behind || next < low || next > high) continue;
        const std::optional<Weighed> there = weigh(next);
        if (!there) return {};
        if (crossed(*there)) {
          return {{},
                  refine(equation, Bracket{here->x, next, difference, there->sides.difference()})};
        }
        if (there->magnitude() < least) {
          better = there;
          break;
        }
        beside[weighed++] = there->magnitude();
      }
      if (!better && weighed == 2) {
        const double curvature = beside[0] + beside[1] - 2 * least;  // not negative
        // Two strides in a row that see the same parabola, whose least lies far above agreement:
        // the sides do not touch here.
        const double bend = curvature / (reach * reach);
        const double lowest =
            least - (beside[0] - beside[1]) * (beside[0] - beside[1]) /
                        (8 * std::max(curvature, std::numeric_limits<double>::min()));
        const bool same_parabola = std::fabs(bend - previous_bend) <= bend / 8 &&
                                   std::fabs(lowest - previous_lowest) <= lowest / 8;
        if (same_parabola && lowest > 1024 * 4 * gap_above(here->sides.scale())) return {};
        previous_bend = bend;
        previous_lowest = lowest;
        const Real vertex =
            curvature > 0
                ? static_cast<Real>(here->x + reach * (beside[0] - beside[1]) / (2 * curvature))
                : here->x;
        if (vertex != here->x && vertex >= low && vertex <= high) {
          const std::optional<Weighed> there = weigh(vertex);
          if (!there) return {};
          if (crossed(*there)) {
            return {
                {},
                refine(equation, Bracket{here->x, vertex, difference, there->sides.difference()})};
          }
          if (there->magnitude() < least) {
            better = there;
            // The next parabola spans about the step just taken: a closer one, truer to the curve.
            stride = std::max(2 * std::fabs(double{vertex} - here->x), unit);
          }
        }
      }
      if (better) {
        previous_bend = kNone;
        left_behind = here->x;
        here = better;
        least = here->magnitude();
        continue;
      }
      if (stride <= unit) break;
      stride /= 2;
    }
    if (agree(here->sides)) return {here->x, {}};
    return {};
  }

  // A root where the sides touch inside a dip: the least of |left - right| there, taken when the
  // sides agree at it. Sides that touch agree over a run of floats, all equally roots: the plainest
  // of them is taken (90 rather than 89.99872 for sin(x) * sin(x) = 1).
  static std::optional<Real> touching_root(Equation& equation, const Dip& dip) {
    struct NoValue {};
    auto magnitude = [&](double x) {
      const auto d = equation.difference(static_cast<Real>(x));
      if (!d) throw NoValue{};
      return std::fabs(*d);
    };
    const Real low = std::min(dip.low, dip.high);
    const Real high = std::max(dip.low, dip.high);
    Real x;
    double least;
    try {
      // Half the digits of the numbers searched (16 of a float's 24), as far as a minimiser gets.
      constexpr int kBits = std::numeric_limits<Real>::digits / 2 + 4 > 26
                                ? 26
                                : std::numeric_limits<Real>::digits / 2 + 4;
      std::uintmax_t iterations = 40;
      const auto found = boost::math::tools::brent_find_minima(magnitude, double{low}, double{high},
                                                               kBits, iterations);
      // The minimiser tried its floats through `magnitude`: what it found is the Real's own value.
      x = static_cast<Real>(found.first);
      least = found.second;
      // The minimiser stops within its tolerance of the least difference: walk the floats down to
      // it, in strides halving from that tolerance to one Real.
      double stride = std::ldexp(std::fabs(double{x}), 1 - kBits);
      if constexpr (kPrecise) {
        const WalkEnd end = walk_to_agreement(equation, x, stride, low, high);
        if (end.crossing || !end.agreeing) return end.crossing;
        x = *end.agreeing;
      } else {
        // Where the last move came from: no less there, no need to look again.
        Real left_behind = x;
        for (int move = 0; move < 64; ++move) {
          const double unit = gap_above(std::fabs(x));
          const double reach = std::max(stride, unit);
          bool moved = false;
          for (const Real next : {static_cast<Real>(x - reach), static_cast<Real>(x + reach)}) {
            if (next == x || next == left_behind || next < low || next > high) continue;
            const double there = magnitude(next);
            if (there < least) {
              left_behind = x;
              x = next;
              least = there;
              moved = true;
              break;
            }
          }
          if (moved) continue;
          if (stride <= unit) break;
          stride /= 2;
        }
        if (!sides_agree(equation, x)) return std::nullopt;
      }
    } catch (const NoValue&) {
      return std::nullopt;
    }
    std::optional<int> doublings;  // not known before the first side
    const Real low_end = agreeing_run_end(equation, x, low, doublings);
    const Real high_end = agreeing_run_end(equation, x, high, doublings);
    const Real plain = plainest_between(low_end, high_end);
    return sides_agree(equation, plain) ? plain : x;
  }

  // |difference| falls from a to b and rises again to c, all three of one sign and none zero.
  static bool is_dip(const Trial& a, const Trial& b, const Trial& c) {
    // The magnitudes first, as they rule out most trials; they also make a and c non-zero.
    return std::fabs(b.difference) < std::fabs(a.difference) &&
           std::fabs(b.difference) < std::fabs(c.difference) && b.difference != 0 &&
           (a.difference < 0) == (b.difference < 0) && (b.difference < 0) == (c.difference < 0);
  }

  // Nearer zero first; the positive one on equal magnitude.
  static bool nearer_zero(Real a, Real b) {
    if (std::fabs(a) != std::fabs(b)) return std::fabs(a) < std::fabs(b);
    return a > b;
  }

  // A bracket or a dip, by its end nearer zero.
  struct Candidate {
    Real inner;
    bool touching;  // a dip, not a bracket
    Bracket bracket;
    Dip dip;
  };

  static Candidate candidate_of(const Bracket& b) { return {b.low, false, b, {}}; }

  static Candidate candidate_of(const Dip& d) {
    return {std::fabs(d.low) < std::fabs(d.high) ? d.low : d.high, true, {}, d};
  }

  // The trial points of one sign, walked outwards into brackets and dips. Where a side has no value
  // the walk finds the edge of the values first, so that a root between the edge and the next
  // trial is not lost.
  class SignWalk {
   public:
    SignWalk(Equation& equation, Real sign, std::optional<double> at_zero)
        : equation_(equation), magnitudes_(trial_magnitudes()), sign_(sign) {
      if (at_zero) {
        previous_ = Trial{0, *at_zero};
        recent_ = 1;
      }
    }

    bool done() const { return next_ == magnitudes_.size(); }
    // The magnitude of the last trial taken: every candidate still to come lies at least about this
    // far out.
    Real reached() const { return reached_; }

    // Takes the next trial point. A step finds at most one candidate, which waits in `found` until
    // it is taken.
    void step() {
      const Real magnitude = magnitudes_[next_++];
      reached_ = magnitude;
      const Real x = sign_ * magnitude;
      const auto d = equation_.difference(x);
      if (!d) {
        if (recent_ > 0) consider(previous_, edge(previous_, x));
        recent_ = 0;
        without_value_ = x;
        return;
      }
      const Trial here{x, *d};
      if (recent_ == 0) {
        previous_ = edge(here, without_value_);
        recent_ = 1;
      } else if (next_ == 1) {
        first = here;
      }
      consider(previous_, here);
      before_previous_ = previous_;
      previous_ = here;
      recent_ = std::min(recent_ + 1, 2);
    }

    std::optional<Candidate> found;
    std::optional<Trial> first;  // the first trial, when the one at zero has a value

   private:
    void consider(const Trial& a, const Trial& b) {
      if (b.difference == 0) {
        found = candidate_of(Bracket{b.x, b.x, 0, 0});
      } else if (a.difference == 0) {
        // Past a trial on a root, the sign just beyond it tells whether another root follows
        // before b: (x * x - 4) * (x * x - 9) = 0 lands on 2 and has 3 before the trial at 5.
        const Real beyond = static_cast<Real>(a.x + (double{b.x} - a.x) / 1024);
        const auto d = equation_.difference(beyond);
        if (d && *d != 0 && (*d < 0) != (b.difference < 0)) {
          found = candidate_of(Bracket{beyond, b.x, *d, b.difference});
        }
      } else if ((a.difference < 0) != (b.difference < 0)) {
        found = candidate_of(Bracket{a.x, b.x, a.difference, b.difference});
      } else if (recent_ == 2 && is_dip(before_previous_, a, b)) {
        found = candidate_of(Dip{before_previous_.x, b.x});
      }
    }

    // The valued trial nearest the floats without a value, found by halving. Kept out of step(),
    // which runs at every trial point; this only where the values break off. In the double mode the
    // halving stops at a float's precision once the difference there has the other sign than at
    // the trial it started from: the root between them is bracketed, and the last thirty halvings
    // down to neighbouring doubles would add nothing.
    [[gnu::noinline]] Trial edge(Trial valued, Real without) {
      const bool negative_at_start = valued.difference < 0;
      for (int step = 0; step < std::numeric_limits<Real>::digits + 24; ++step) {
        const Real middle = static_cast<Real>((double{valued.x} + without) / 2);
        if (middle == valued.x || middle == without) break;
        if constexpr (kPrecise) {
          const bool crossed =
              valued.difference != 0 && (valued.difference < 0) != negative_at_start;
          if (crossed && std::fabs(double{without} - valued.x) <=
                             std::ldexp(std::fabs(double{valued.x}), -24)) {
            break;
          }
        }
        if (const auto d = equation_.difference(middle)) {
          valued = {middle, *d};
        } else {
          without = middle;
        }
      }
      return valued;
    }

    Equation& equation_;
    const std::array<Real, kTrialCount>& magnitudes_;
    Real sign_;
    std::size_t next_ = 0;
    Real reached_ = 0;
    // The last two trials with values, of which `recent_` (0 to 2) came since the last trial
    // without one, which was at `without_value_`.
    Trial previous_{};
    Trial before_previous_{};
    int recent_ = 0;
    Real without_value_ = 0;
  };

  // Walks both signs outwards together and refines the candidates nearest zero first (the positive
  // one first at equal distance, a root at zero before all) into the solution's roots. An equation
  // with a periodic side has roots without end: the search stops once it holds kMostRoots and
  // every place left lies further out than all of them, or after kMostCandidates, and says that it
  // left some.
  static void find_roots(Equation& equation, std::optional<double> at_zero,
                         SearchSolution& solution) {
    constexpr std::size_t kMostRoots = 12;
    constexpr std::size_t kMostCandidates = 16;
    std::vector<Real> roots;
    Real furthest = 0;
    std::size_t tried = 0;
    auto take = [&](const Candidate& c) {
      ++tried;
      const auto root = c.touching ? touching_root(equation, c.dip) : refine(equation, c.bracket);
      if (!root) return;
      const Real value = *root == 0 ? Real{0} : *root;  // no negative zero
      if (std::find(roots.begin(), roots.end(), value) != roots.end()) return;
      roots.push_back(value);
      furthest = std::max(furthest, std::fabs(value));
    };

    if (at_zero && *at_zero == 0) take(candidate_of(Bracket{0, 0, 0, 0}));
    std::array<SignWalk, 2> walks{SignWalk(equation, Real{1}, at_zero),
                                  SignWalk(equation, Real{-1}, at_zero)};  // positive, negative
    for (SignWalk& walk : walks) walk.step();
    const auto& [above, below] = std::pair{walks[0].first, walks[1].first};
    if (above && below && is_dip(*below, Trial{0, *at_zero}, *above)) {
      take(candidate_of(Dip{below->x, above->x}));
    }
    for (;;) {
      // The walk whose next candidate comes first, or could: a waiting candidate's distance, or the
      // distance its walk has reached; the positive walk first at equal distance.
      SignWalk* first = nullptr;
      Real first_distance = 0;
      for (SignWalk& walk : walks) {
        if (!walk.found && walk.done()) continue;
        const Real distance = walk.found ? std::fabs(walk.found->inner) : walk.reached();
        if (!first || distance < first_distance) {
          first = &walk;
          first_distance = distance;
        }
      }
      if (!first) break;
      if ((roots.size() >= kMostRoots && first_distance > furthest) || tried == kMostCandidates) {
        solution.more_roots = true;
        break;
      }
      if (first->found) {
        take(*std::exchange(first->found, std::nullopt));
      } else {
        first->step();
      }
    }
    std::sort(roots.begin(), roots.end(), nearer_zero);
    solution.roots.assign(roots.begin(), roots.end());
  }
};

template <typename Real>
SearchSolution search(Module1& m, Messages& messages, std::int16_t var_slot) {
  using Search = RootSearch<Real>;
  SearchSolution solution;
  solution.precise = Search::kPrecise;
  typename Search::Equation equation(m, var_slot);
  // Both sides have been walked once after this trial.
  const auto at_zero = equation.walked_difference(0);
  if (equation.broken()) {
    solution.broken = true;
    messages.show(kTitleError, kTextBrokenExpression);
    return solution;
  }

  if (equation.has_unknown()) Search::find_roots(equation, at_zero, solution);
  if (solution.roots.empty()) {
    messages.show(kTitleError, kTextNoSolution);
    return solution;
  }
  solution.found = true;
  solution.value = solution.roots.front();
  return solution;
}

}  // namespace

SearchSolution solve_by_search(Module1& m, Messages& messages, std::int16_t var_slot) {
  return m.precise != kFalse ? search<double>(m, messages, var_slot)
                             : search<float>(m, messages, var_slot);
}

}  // namespace zarukusu
