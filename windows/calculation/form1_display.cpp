// The equation band of the calculation window: the left side, "＝" and the right side, each a
// row of cells that follow one another without a gap, and the button that opens the assembly
// window.

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/module1.h"
#include "platform/control_table.h"
#include "platform/events.h"
#include "platform/line_control.h"
#include "platform/zoom.h"
#include "windows/assembly/form2.h"
#include "windows/calculation/form1.h"
#include "windows/program.h"

namespace zarukusu {

namespace {

using platform::left_twips;
using platform::top_twips;
using platform::width_twips;

// The left side ends this far before "＝".
constexpr int kGapBeforeEquals = 50;

constexpr double kCellPoints = 12;
constexpr double kSmallCellPoints = 8;

constexpr int kLastLabel = kCells - 1;

void check_fits(std::span<const Form1::DisplayCell> cells) {
  // The label after the last cell is shown as the row's end.
  if (cells.empty() || cells.size() > static_cast<std::size_t>(kLastLabel)) {
    throw std::length_error("a side is shown in 1 to 20 cells");
  }
}

// Caption and size of a cell; the label sizes itself to both at once.
void write_cell(BandRow& row, QLabel& label, int index, const BandCell& cell) {
  row.write(index, cell);
  platform::set_designed_points(label, cell.small ? kSmallCellPoints : kCellPoints);
  label.setText(cell.text);
}

// From the first label on, each label of the side right after the previous one; the label after
// the last cell is the end of the row, shown empty, and labels beyond it, left from a longer
// side shown before, are taken away.
void place_row(const Form1& form, BandRow& row, const char* side, std::size_t cell_count) {
  row.end_at(static_cast<int>(cell_count));
  for (std::size_t j = 0; j < cell_count; ++j) {
    const auto& cell = form.element<QLabel>(side, static_cast<int>(j));
    auto& next = form.element<QLabel>(side, static_cast<int>(j + 1));
    platform::move_twips(&next, left_twips(&cell) + width_twips(&cell), top_twips(&cell));
    next.show();
    next.raise();
  }
  form.element<QLabel>(side, static_cast<int>(cell_count)).clear();
  for (int j = static_cast<int>(cell_count) + 1; j <= kLastLabel; ++j) {
    auto& stale = form.element<QLabel>(side, j);
    stale.clear();
    stale.hide();
  }
}

// A label has no click of its own: a left press and a left release over the same label make one.
void watch_clicks(QLabel& label, std::function<void()> click) {
  ControlEvents::watch(label, [&label, click = std::move(click),
                               pressed = false](QEvent& event) mutable {
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonRelease) {
      return false;
    }
    const auto& mouse = static_cast<QMouseEvent&>(event);
    if (mouse.button() != Qt::LeftButton) return false;
    if (event.type() == QEvent::MouseButtonPress) {
      pressed = true;
    } else if (std::exchange(pressed, false) && label.rect().contains(mouse.position().toPoint())) {
      click();
    }
    return true;
  });
}

}  // namespace

void Form1::connect_display_handlers() {
  connect(&*Command3_, &QPushButton::clicked, this, &Form1::Command3_Click);
  watch_clicks(L_keisu_[0], [this] { L_keisu_Click(0); });
  watch_clicks(R_keisu_[0], [this] { R_keisu_Click(0); });
}

void Form1::connect_hidden_display_handlers() {
  for (int i = 1; i <= kLastLabel; ++i) {
    watch_clicks(L_keisu_[i], [this, i] { L_keisu_Click(i); });
    watch_clicks(R_keisu_[i], [this, i] { R_keisu_Click(i); });
  }
}

void Form1::show_right_side(std::span<const DisplayCell> cells) {
  check_fits(cells);
  // A fresh row lies flat: no fraction of it is stacked yet.
  hide_fraction_lines();
  platform::move_twips(&R_keisu_[0], kRightSideLeft, kRowTop);
  for (std::size_t j = 0; j < cells.size(); ++j) {
    const int i = static_cast<int>(j);
    write_cell(right_row_, R_keisu_[i], i, cells[j]);
  }
  place_row(*this, right_row_, "R_keisu", cells.size());
}

void Form1::show_left_side(std::span<const DisplayCell> cells) {
  check_fits(cells);
  // The width is measured with each cell at its own size, so that the row ends where it should
  // whatever size the labels had before.
  int width = 0;
  for (std::size_t j = 0; j < cells.size(); ++j) {
    const int i = static_cast<int>(j);
    auto& label = L_keisu_[i];
    write_cell(left_row_, label, i, cells[j]);
    width += width_twips(&label);
  }
  // The sum is a 16-bit whole number of twips; a wider side is held at the largest.
  const int w = std::min<int>(width, std::numeric_limits<std::int16_t>::max());

  auto& first = L_keisu_[0];
  platform::move_twips(&first, left_twips(&*Label6_) - w - kGapBeforeEquals, top_twips(&first));
  place_row(*this, left_row_, "L_keisu", cells.size());
}

void Form1::clear_sides(bool keep_left_first) {
  for (int i = 1; i <= kLastLabel; ++i) {
    for (const char* side : {"L_keisu", "R_keisu"}) {
      auto& label = element<QLabel>(side, i);
      label.clear();
      label.hide();
    }
  }
  R_keisu_[0].clear();
  if (!keep_left_first) L_keisu_[0].clear();
  right_row_.take_away(/*keep_first=*/false);
  left_row_.take_away(keep_left_first);
  // The lines belong to fractions of the side taken away.
  hide_fraction_lines();
}

void Form1::hide_fraction_lines() {
  for (int i = 0; i <= kLastLabel; ++i) RLine_[i].hide();
  // The row lies flat: the fraction view starts from here.
  fraction_steps_.lay_flat();
}

// Each row is written again from what it shows, so that every cell lies right after the one
// before as measured at the new zoom; the fraction view then takes again the steps it took
// since the row last lay flat.
void Form1::place_rows_again() {
  // The cells before the row's end cell; a row of one label has none to place.
  const auto cells_before_end = [](const BandRow& row) {
    std::vector<DisplayCell> cells = row.shown_cells();
    cells.pop_back();
    return cells;
  };
  if (const auto left = cells_before_end(left_row_); !left.empty()) show_left_side(left);
  if (const auto right = cells_before_end(right_row_); !right.empty()) {
    const int clicks = fraction_steps_.back_to_flat();
    show_right_side(right);
    for (int click = 0; click < clicks; ++click) Command3_Click();
  }
}

void Form1::Command11_Click() {
  program_.open_keypad(/*equation_on_display=*/!right_row_.cell(0).text.isEmpty());
}

}  // namespace zarukusu
