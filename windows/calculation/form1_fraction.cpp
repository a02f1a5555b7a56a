// The fraction view: each click of the small button beside "分数表示→" stacks one division of the
// right side as a numerator over a line over a denominator, from left to right; once all are
// stacked, each click puts one back into the row, again from left to right. Which division a
// click moves is decided by the fraction steps (fraction_steps.h); here the move is drawn.

#include <QLabel>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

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

constexpr int kLastCell = kCells - 1;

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

// Draws the moves of the fraction steps on the right side's labels and lines.
class FractionView {
 public:
  FractionView(const Form1& form, const FractionSteps& steps)
      : row_(form.right_row()), steps_(steps) {
    for (int i = 0; i <= kLastCell; ++i) {
      cells_[i] = &form.element<QLabel>("R_keisu", i);
      lines_[i] = &form.element<LineControl>("RLine", i);
    }
    // The last shown label is the end cell; labels after it belong to no row.
    row_end_ = row_.shown() - 1;
  }

  void draw(const FractionMove& move) {
    if (move.kind == FractionMove::Kind::Stack) {
      stack(move.fraction, line(move.line));
    } else {
      put_back(move.fraction, line(move.line), move.line + 1);
    }
  }

 private:
  void stack(const Fraction& f, LineControl& line);
  // `later_line` is the first line of the fractions after this one.
  void put_back(const Fraction& f, LineControl& line, int later_line);

  QLabel& cell(int i) const { return *cells_.at(static_cast<std::size_t>(i)); }
  LineControl& line(int i) const { return *lines_.at(static_cast<std::size_t>(i)); }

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

  const BandRow& row_;
  const FractionSteps& steps_;
  std::array<QLabel*, kCells> cells_{};
  std::array<LineControl*, kCells> lines_{};
  int row_end_ = 0;
};

void FractionView::stack(const Fraction& f, LineControl& line) {
  const auto [n, l, d, e] = f;
  // The numerator is raised by half the height of its tallest cell, all of it alike, so that an
  // exponent keeps its place above the row as in the equation row; the line lies where the
  // middle of that cell was.
  const double raise = tallest_half_height(n, l);
  const std::int16_t y = whole16(top_twips(&cell(l)) + raise);
  cell(l).setText(row_.cell(l).text.chopped(1));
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
  for (int i = d + 1; i <= e; ++i) move(i, right_of(i - 1), y);

  // The rest of the row closes up to the right end of the line.
  shift_rest(e, -whole16(left_twips(&cell(e + 1)) - line.x2()));
}

void FractionView::put_back(const Fraction& f, LineControl& line, int later_line) {
  const auto [n, l, d, e] = f;
  if (n == 0) {
    move(0, Form1::kRightSideLeft, Form1::kRowTop);
  } else {
    move(n, right_of(n - 1), Form1::kRowTop);
  }
  for (int i = n + 1; i <= l; ++i) move(i, right_of(i - 1), top_twips(&cell(i - 1)));
  cell(l).setText(row_.cell(l).text);
  line.hide();
  for (int i = d; i <= e; ++i) move(i, right_of(i - 1), top_twips(&cell(i - 1)));

  // The rest of the row, stacked fractions and their lines included, follows the denominator.
  const std::int16_t shift = whole16(right_of(e) - line.x2());
  shift_rest(e, shift);
  for (int i = later_line; i <= kLastCell; ++i) {
    if (!steps_.line_shown(i)) continue;
    LineControl& later = this->line(i);
    later.setX1(later.x1() + shift);
    later.setX2(later.x2() + shift);
  }
}

}  // namespace

void Form1::Command3_Click() {
  const std::optional<FractionMove> move = fraction_steps_.click(program_.record(), right_row_);
  if (move) FractionView(*this, fraction_steps_).draw(*move);
}

}  // namespace zarukusu
