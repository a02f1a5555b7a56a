// The fraction view: each click of the small button beside "分数表示→" stacks one division of the
// right side as a numerator over a line over a denominator, from left to right; once all are
// stacked, each click puts one back into the row, again from left to right.

#include <QLabel>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>

#include "engine/module1.h"
#include "platform/control_table.h"
#include "platform/line_control.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

using platform::height_twips;
using platform::left_twips;
using platform::LineControl;
using platform::top_twips;
using platform::width_twips;

constexpr std::int16_t kStacking = 0;
constexpr std::int16_t kPuttingBack = -1;

constexpr int kLastCell = kCells - 1;
constexpr int kLastRecord = kCells - 1;

// To the nearest whole number, halves to the even neighbour.
double nearest_even(double value) {
  const double below = std::floor(value);
  const double rest = value - below;
  if (rest != 0.5) return std::round(value);
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// A measure held as a 16-bit whole number of twips; beyond that range it is held at its end.
std::int16_t whole16(double twips) {
  constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(nearest_even(twips), kLowest, kHighest));
}

// A place that may fall on a half twip.
int place(double twips) {
  return static_cast<int>(nearest_even(twips));
}

// One fraction record in cell indices of the right side: numerator N … L, denominator D … E.
struct Fraction {
  int n, l, d, e;
};

// What the view has done to the row: the numerators' last cells whose "/" it took, and the lines
// it shows.
struct Stacked {
  std::set<int>& slash_taken;
  std::array<bool, kCells>& line_shown;
};

class FractionView {
 public:
  FractionView(const Form1& form, const Module1& record, Stacked stacked)
      : record_(record), row_(form.right_row()), stacked_(stacked) {
    for (int i = 0; i <= kLastCell; ++i) {
      cells_[i] = &form.element<QLabel>("R_keisu", i);
      lines_[i] = &form.element<LineControl>("RLine", i);
    }
    // The last shown label is the end cell; labels after it belong to no row.
    row_end_ = row_.shown() - 1;
  }

  // Whether the list of records goes on to record k.
  bool listed(int k) const { return k <= kLastRecord && record_.frac_num_first[k] != 0; }

  // Record k, when it describes fraction k of the row as it lies flat.
  std::optional<Fraction> to_stack(int k) const {
    const std::optional<Fraction> f = in_row(k);
    if (!f || !ends_with_slash(f->l)) return std::nullopt;
    return f;
  }

  // Record k, when it describes fraction k of the row as the view stacked it.
  std::optional<Fraction> to_put_back(int k) const {
    const std::optional<Fraction> f = in_row(k);
    if (!f || !shown(k - 1) || ends_with_slash(f->l)) return std::nullopt;
    return f;
  }

  // Fraction `step` of the records (from 0) stacked over its line, and put back.
  void stack(const Fraction& f, int step);
  // The lines of the fractions after this one follow the row.
  void put_back(const Fraction& f, int step);

 private:
  QLabel& cell(int i) const { return *cells_.at(static_cast<std::size_t>(i)); }
  LineControl& line(int i) const { return *lines_.at(static_cast<std::size_t>(i)); }
  bool shown(int line) const { return stacked_.line_shown.at(static_cast<std::size_t>(line)); }
  // Cell i as the view shows it ends with "/": the row's text does, and stacking has not taken it.
  bool ends_with_slash(int i) const {
    return row_.cell(i).text.endsWith('/') && !stacked_.slash_taken.contains(i);
  }

  // A record whose cells lie in the row in order: the numerator before the denominator, and the
  // row's end cell after both, so that the cells behind the fraction can be found; and after the
  // denominator of the fraction before it. (A numerator that starts where a bracket opened in the
  // denominator before, as in 3÷6sin(×)÷2, shares a cell with it: the two cannot both be stacked.)
  std::optional<Fraction> in_row(int k) const {
    if (k < 1 || k > kLastRecord) return std::nullopt;
    const Fraction f{record_.frac_num_first[k] - 1, record_.frac_num_last[k] - 1,
                     record_.frac_den_first[k], record_.frac_den_last[k]};
    if (f.n < 0 || f.n > f.l || f.l >= f.d || f.d > f.e || f.e >= row_end_) return std::nullopt;
    if (k > 1 && f.n <= record_.frac_den_last[k - 1]) return std::nullopt;
    return f;
  }

  // Sum of the widths of cells first … last, a 16-bit whole number after each addition.
  std::int16_t width_of(int first, int last) const {
    std::int16_t sum = 0;
    for (int i = first; i <= last; ++i) sum = whole16(sum + width_twips(&cell(i)));
    return sum;
  }

  void move(int i, double left, double top) {
    platform::move_twips(&cell(i), place(left), place(top));
  }
  int right_of(int i) const { return left_twips(&cell(i)) + width_twips(&cell(i)); }
  double half_height(int i) const { return height_twips(&cell(i)) / 2.0; }
  double tallest_half_height(int first, int last) const {
    double half = 0;
    for (int i = first; i <= last; ++i) half = std::max(half, half_height(i));
    return half;
  }

  // Moves the cells behind the fraction, up to the row's end cell, by `shift` twips. An empty
  // cell in the middle of the row (an empty denominator, as in 6÷×2) moves with the rest: the
  // cells after it must keep their places beside it.
  void shift_rest(int e, int shift) {
    for (int j = e + 1; j < row_end_; ++j) {
      move(j, left_twips(&cell(j)) + shift, top_twips(&cell(j)));
    }
  }

  const Module1& record_;
  const BandRow& row_;
  Stacked stacked_;
  std::array<QLabel*, kCells> cells_{};
  std::array<LineControl*, kCells> lines_{};
  int row_end_ = 0;
};

void FractionView::stack(const Fraction& f, int step) {
  const auto [n, l, d, e] = f;
  LineControl& line = this->line(step);
  // The numerator is raised by half the height of its tallest cell, all of it alike, so that an
  // exponent keeps its place above the row as in the equation row; the line lies where the
  // middle of that cell was.
  const double raise = tallest_half_height(n, l);
  const std::int16_t y = whole16(top_twips(&cell(l)) + raise);
  cell(l).setText(row_.cell(l).text.chopped(1));
  stacked_.slash_taken.insert(l);
  const std::int16_t numerator = width_of(n, l);
  const std::int16_t denominator = width_of(d, e);
  const std::int16_t diff = whole16(numerator - denominator);

  // The narrower part is centred on the wider, and the line spans the wider.
  if (diff < 0) {
    move(d, left_twips(&cell(n)), top_twips(&cell(d)) + half_height(d));
    move(n, left_twips(&cell(n)) + std::abs(diff) / 2.0, top_twips(&cell(n)) - raise);
    line.setX1(left_twips(&cell(d)));
    line.setX2(line.x1() + denominator);
  } else {
    move(n, left_twips(&cell(n)), top_twips(&cell(n)) - raise);
    move(d, left_twips(&cell(n)) + diff / 2.0, y);
    line.setX1(left_twips(&cell(n)));
    line.setX2(line.x1() + numerator);
  }
  for (int i = n + 1; i <= l; ++i) move(i, right_of(i - 1), top_twips(&cell(i)) - raise);
  line.setY1(y);
  line.setY2(y);
  line.show();
  line.raise();
  stacked_.line_shown.at(static_cast<std::size_t>(step)) = true;
  for (int i = d + 1; i <= e; ++i) move(i, right_of(i - 1), y);

  // The rest of the row closes up to the right end of the line.
  shift_rest(e, -whole16(left_twips(&cell(e + 1)) - line.x2()));
}

void FractionView::put_back(const Fraction& f, int step) {
  const auto [n, l, d, e] = f;
  LineControl& line = this->line(step);
  if (n == 0) {
    move(0, Form1::kRightSideLeft, Form1::kRowTop);
  } else {
    move(n, right_of(n - 1), Form1::kRowTop);
  }
  for (int i = n + 1; i <= l; ++i) move(i, right_of(i - 1), top_twips(&cell(i - 1)));
  cell(l).setText(row_.cell(l).text);
  stacked_.slash_taken.erase(l);
  line.hide();
  stacked_.line_shown.at(static_cast<std::size_t>(step)) = false;
  for (int i = d; i <= e; ++i) move(i, right_of(i - 1), top_twips(&cell(i - 1)));

  // The rest of the row, stacked fractions and their lines included, follows the denominator.
  const std::int16_t shift = whole16(right_of(e) - line.x2());
  shift_rest(e, shift);
  for (int i = step + 1; i <= kLastCell; ++i) {
    if (!shown(i)) continue;
    LineControl& later = this->line(i);
    later.setX1(later.x1() + shift);
    later.setX2(later.x2() + shift);
  }
}

}  // namespace

// A record that does not describe the row on display (left from a longer expression, written
// by a left side, or with halves from different divisions) ends the pass as the end of the list
// would: the view turns to the other pass and goes on with its first fraction. So one click
// turns at most twice (stacking ends, nothing to put back, stacking starts anew), and stacking
// that fails on the first record does nothing.
void Form1::Command3_Click() {
  ++flat_fraction_state_.clicks;
  const Module1& r = program_.record();
  if (r.frac_num_first[1] == 0) return;  // no division
  FractionView view(*this, r, {slash_taken_, line_shown_});

  for (int turn = 0; turn < 3; ++turn) {
    const int k = frac_step_ + 1;
    if (frac_phase_ == kStacking) {
      if (const std::optional<Fraction> f = view.to_stack(k)) {
        view.stack(*f, frac_step_);
        ++frac_step_;
        if (!view.listed(frac_step_ + 1)) {
          frac_phase_ = kPuttingBack;
          frac_step_ = 0;
        }
        return;
      }
      if (frac_step_ == 0) return;
      frac_phase_ = kPuttingBack;
    } else if (frac_phase_ == kPuttingBack) {
      if (const std::optional<Fraction> f = view.to_put_back(k)) {
        view.put_back(*f, frac_step_);
        ++frac_step_;
        if (!view.listed(frac_step_ + 1)) {
          frac_phase_ = kStacking;
          frac_step_ = 0;
        }
        return;
      }
      frac_phase_ = kStacking;
    } else {
      return;
    }
    frac_step_ = 0;
  }
}

}  // namespace zarukusu
